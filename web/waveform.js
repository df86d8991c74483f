// Waveform page: draws one audio file, plays it with a playhead, two range handles and previews of
// fades, speed, volume and reversal. The program talks to it through window.cToJs(json); the page
// answers through the bridge object with window.CefViewClient.invoke(json).
(function () {
  'use strict';

  var ACCENT = '#7419E3';
  var BASELINE = '#D9DDE3';
  var REVERSE_MAX_SECONDS = 300;  // reversed preview holds at most this much decoded sound
  var TICK_MS = 50;
  var REPORT_MS = 250;

  var dom = null;
  var early = [];
  var st = {
    gen: 0,
    path: '',
    url: '',
    ready: false,
    duration: 0,
    pos: 0,
    left: 0,
    right: 0,
    playing: false,
    mode: '',                 // '', 'forward', 'reverse', or 'waiting' for the reversed sound
    peaks: null,
    wav: null,
    reader: null,
    fadeIn: 0,
    fadeOut: 0,
    speed: 1,
    volume: 1,
    reverse: false
  };
  var audio = null;
  var audioCtx = null;
  var meter = null;         // last node before the speakers
  var elementGain = null;
  var elementRouted = false;
  var rev = null;           // reversed playback: {source, gain, startCtx, startPos}
  var revCache = null;      // {gen, left, right, buffer}
  var tickTimer = 0;
  var lastReport = 0;
  var drawQueued = false;
  var drag = null;

  // ---- bridge -------------------------------------------------------------------------------

  function send(message) {
    try {
      var client = window.CefViewClient;
      if (client && typeof client.invoke === 'function')
        client.invoke(JSON.stringify(message));
    } catch (e) {
      log('send failed: ' + e);
    }
  }

  function log(text) {
    try { console.log('[waveform] ' + text); } catch (e) { /* no console */ }
  }

  window.cToJs = function (text) {
    try {
      var message = JSON.parse(String(text));
      if (!message || typeof message !== 'object' || Array.isArray(message))
        return;
      if (!dom) {
        early.push(message);
        return;
      }
      dispatch(message);
    } catch (e) {
      log('message ignored: ' + e);
    }
  };

  function dispatch(message) {
    switch (message.type) {
    case 'loadAudio': loadAudio(message.value); break;
    case 'play': if (message.value === true) play(); else if (message.value === false) pause(); break;
    case 'handleMove': moveHandles(message.leftTime, message.rightTime); break;
    case 'fadeIn': st.fadeIn = fadeLength(message); applyGain(); break;
    case 'fadeOut': st.fadeOut = fadeLength(message); applyGain(); break;
    case 'speed': setSpeed(message.value); break;
    case 'volume': setVolume(message.value); break;
    case 'reverse': setReverse(message.value); break;
    default: break;
    }
  }

  // ---- helpers ------------------------------------------------------------------------------

  function clamp(v, lo, hi) { return v < lo ? lo : (v > hi ? hi : v); }

  function isNumber(v) { return typeof v === 'number' && isFinite(v); }

  function timeText(seconds) {
    var s = Math.max(0, Math.floor(seconds));
    function two(n) { return (n < 10 ? '0' : '') + n; }
    return two(Math.floor(s / 3600)) + ':' + two(Math.floor((s % 3600) / 60)) + ':' + two(s % 60);
  }

  function secondsOf(v) {
    if (isNumber(v))
      return v;
    if (typeof v === 'string') {
      var m = /^(\d+):(\d{1,2}):(\d{1,2}(?:\.\d+)?)$/.exec(v.trim());
      if (m)
        return Number(m[1]) * 3600 + Number(m[2]) * 60 + Number(m[3]);
    }
    return NaN;
  }

  // Every character but the separators is escaped, so blanks, "#", "?", "%", quotes and
  // backslashes stay part of the name.
  function fileUrl(path) {
    return 'file://' + String(path).split('/').map(encodeURIComponent).join('/');
  }

  // ---- loading ------------------------------------------------------------------------------

  function loadAudio(path) {
    if (typeof path !== 'string')
      return;
    stopPlayback();
    dropElement();
    var gen = ++st.gen;
    st.path = path;
    st.url = '';
    st.ready = false;
    st.duration = 0;
    st.pos = 0;
    st.left = 0;
    st.right = 0;
    st.peaks = null;
    st.wav = null;
    st.reader = null;
    revCache = null;
    dom.wave.classList.remove('ready');
    layout();
    scheduleDraw();

    if (!st.path) {
      failLoad(gen);
      return;
    }
    st.url = fileUrl(st.path);

    var element = new Audio();
    audio = element;
    element.preload = 'auto';
    element.playbackRate = st.speed;
    // Events of an element already let go of are not this file's.
    element.addEventListener('canplay', function () {
      if (gen !== st.gen || element !== audio || st.ready)
        return;
      var d = element.duration;
      if (!isNumber(d) || d < 0) {
        failLoad(gen);
        return;
      }
      st.ready = true;
      st.duration = d;
      st.left = 0;
      st.right = d;
      dom.wave.classList.add('ready');
      layout();
      send({ type: 'audioReady', duration: d });
      send({ type: 'curTime', pos: 0 });
      // The handles start at both ends; a trimmer takes the whole file as its range.
      reportHandles();
      startPeaks(gen);
    });
    element.addEventListener('error', function () {
      if (gen !== st.gen || element !== audio)
        return;
      if (!st.ready) {
        failLoad(gen);
      } else if (st.playing && st.mode === 'forward') {
        stopPlayback();
      }
    });
    element.addEventListener('ended', function () {
      if (gen === st.gen && element === audio && st.playing && st.mode === 'forward')
        reachEnd();
    });
    element.src = st.url;
    element.load();
  }

  function failLoad(gen) {
    if (gen !== st.gen)
      return;
    st.ready = false;
    dropElement();
    send({ type: 'audioError', value: st.path });
  }

  function dropElement() {
    if (!audio)
      return;
    var old = audio;
    audio = null;
    elementRouted = false;
    if (elementGain) {
      try { elementGain.disconnect(); } catch (e) { /* already gone */ }
      elementGain = null;
    }
    try {
      old.pause();
      old.removeAttribute('src');
      old.load();
    } catch (e) { /* nothing to free */ }
  }

  // ---- peaks --------------------------------------------------------------------------------

  function startPeaks(gen) {
    var reader = new WaveformPeaks.Reader(st.url);
    st.reader = reader;
    st.peaks = new WaveformPeaks.Peaks();
    WaveformPeaks.build(reader, st.duration, st.peaks, function () { return gen === st.gen; }, scheduleDraw,
                        function (wav) { st.wav = wav; });
  }

  // ---- drawing ------------------------------------------------------------------------------

  function scheduleDraw() {
    if (drawQueued || !dom)
      return;
    drawQueued = true;
    var run = function () {
      drawQueued = false;
      draw();
    };
    if (window.requestAnimationFrame && document.visibilityState !== 'hidden')
      window.requestAnimationFrame(run);
    else
      setTimeout(run, 0);
  }

  function draw() {
    var canvas = dom.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    var g = canvas.getContext('2d');
    g.clearRect(0, 0, w, h);
    var mid = Math.floor(h / 2);
    g.fillStyle = BASELINE;
    g.fillRect(0, mid, w, Math.max(1, Math.round(ratio)));
    if (!st.peaks || !st.peaks.filled)
      return;
    var peaks = st.peaks.values;
    var filled = st.peaks.filled;
    var buckets = WaveformPeaks.BUCKETS;
    var half = h * 0.45;
    g.fillStyle = ACCENT;
    for (var x = 0; x < w; ++x) {
      var from = Math.floor(x * buckets / w);
      var to = Math.max(from + 1, Math.floor((x + 1) * buckets / w));
      if (from >= filled)
        break;
      to = Math.min(to, filled);
      var mn = 1, mx = -1;
      for (var b = from; b < to; ++b) {
        if (peaks[2 * b] < mn) mn = peaks[2 * b];
        if (peaks[2 * b + 1] > mx) mx = peaks[2 * b + 1];
      }
      if (mx < mn)
        continue;
      var top = Math.floor(mid - clamp(mx, -1, 1) * half);
      var bottom = Math.ceil(mid - clamp(mn, -1, 1) * half);
      g.fillRect(x, top, 1, Math.max(1, bottom - top));
    }
  }

  function xOf(seconds, width) {
    return st.duration > 0 ? clamp(seconds / st.duration, 0, 1) * width : 0;
  }

  function layout() {
    if (!dom)
      return;
    var w = dom.wave.clientWidth;
    var l = xOf(st.left, w);
    var r = st.ready ? xOf(st.right, w) : w;
    var p = xOf(st.pos, w);
    dom.shadeLeft.style.width = l + 'px';
    dom.shadeRight.style.width = Math.max(0, w - r) + 'px';
    dom.progress.style.left = l + 'px';
    dom.progress.style.width = Math.max(0, p - l) + 'px';
    dom.playhead.style.left = p + 'px';
    dom.playhead.style.display = st.ready ? 'block' : 'none';
    dom.handleLeft.style.left = clamp(l, 6, Math.max(6, w - 6)) + 'px';
    dom.handleRight.style.left = clamp(r, 6, Math.max(6, w - 6)) + 'px';
    dom.handleLeft.title = timeText(st.left);
    dom.handleRight.title = timeText(st.right);
  }

  // ---- playback -----------------------------------------------------------------------------

  function context() {
    if (audioCtx)
      return audioCtx;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx)
      return null;
    try {
      audioCtx = new Ctx();
      meter = audioCtx.createAnalyser();
      meter.fftSize = 2048;
      meter.connect(audioCtx.destination);
    } catch (e) {
      audioCtx = null;
      meter = null;
    }
    return audioCtx;
  }

  function gainAt(pos) {
    var g = st.volume;
    if (st.fadeIn > 0)
      g *= clamp((pos - st.left) / st.fadeIn, 0, 1);
    if (st.fadeOut > 0)
      g *= clamp((st.right - pos) / st.fadeOut, 0, 1);
    return g;
  }

  // Up to full volume the element's own volume serves; louder needs a gain node behind it.
  function applyGain() {
    var g = gainAt(st.pos);
    if (st.mode === 'reverse' && rev) {
      rev.gain.gain.value = g;
      return;
    }
    if (!audio)
      return;
    if (g > 1 && !elementRouted) {
      var ctx = context();
      if (ctx) {
        try {
          var source = ctx.createMediaElementSource(audio);
          elementGain = ctx.createGain();
          source.connect(elementGain);
          elementGain.connect(meter);
          elementRouted = true;
        } catch (e) {
          log('no gain node: ' + e);
        }
      }
    }
    if (elementRouted) {
      audio.volume = 1;
      elementGain.gain.value = g;
    } else {
      audio.volume = clamp(g, 0, 1);
    }
  }

  function play() {
    if (!st.ready || st.playing)
      return;
    var start = st.pos;
    if (st.reverse) {
      if (start <= st.left || start > st.right)
        start = st.right;
    } else if (start < st.left || start >= st.right) {
      start = st.left;
    }
    st.pos = start;
    st.playing = true;
    lastReport = 0;
    if (st.reverse) {
      st.mode = 'waiting';
      playReversed(st.gen);
    } else {
      playForward();
    }
    if (!tickTimer)
      tickTimer = setInterval(tick, TICK_MS);
    layout();
  }

  function playForward() {
    st.mode = 'forward';
    if (!audio)
      return;
    if (audioCtx && audioCtx.state === 'suspended')
      audioCtx.resume();
    audio.playbackRate = st.speed;
    try {
      audio.currentTime = st.pos;
    } catch (e) { /* not seekable yet */ }
    applyGain();
    var promise = audio.play();
    if (promise && promise.catch) {
      var gen = st.gen;
      promise.catch(function (e) {
        log('playback refused: ' + e);
        if (gen === st.gen && st.playing && st.mode === 'forward')
          stopPlayback();
      });
    }
  }

  function pause() {
    if (!st.playing)
      return;
    st.pos = currentPos();
    stopPlayback();
    layout();
  }

  function stopPlayback() {
    st.playing = false;
    st.mode = '';
    if (tickTimer) {
      clearInterval(tickTimer);
      tickTimer = 0;
    }
    if (audio) {
      try { audio.pause(); } catch (e) { /* already paused */ }
    }
    stopReversed();
  }

  function currentPos() {
    if (st.mode === 'reverse' && rev && audioCtx) {
      var played = (audioCtx.currentTime - rev.startCtx) * st.speed;
      return clamp(rev.startPos - played, st.left, st.right);
    }
    if (st.mode === 'forward' && audio)
      return audio.currentTime;
    return st.pos;
  }

  function tick() {
    if (!st.playing)
      return;
    st.pos = currentPos();
    var ended = (st.mode === 'reverse' && st.pos <= Math.max(st.left, rev.floor) + 0.005)
      || (st.mode === 'forward' && st.pos >= st.right);
    if (ended) {
      reachEnd();
      return;
    }
    applyGain();
    layout();
    var now = Date.now();
    if (now - lastReport >= REPORT_MS) {
      lastReport = now;
      send({ type: 'curTime', pos: st.pos });
    }
  }

  // End of the range: stop and go back to its start (the file's start unless a handle moved).
  function reachEnd() {
    stopPlayback();
    st.pos = st.left;
    layout();
    send({ type: 'curTime', pos: st.pos });
  }

  function restartIfPlaying() {
    if (!st.playing)
      return;
    st.pos = currentPos();
    stopPlayback();
    play();
  }

  // ---- reversed preview ---------------------------------------------------------------------

  function stopReversed() {
    if (!rev)
      return;
    var r = rev;
    rev = null;
    r.source.onended = null;
    try { r.source.stop(); } catch (e) { /* never started */ }
    try { r.source.disconnect(); r.gain.disconnect(); } catch (e) { /* already gone */ }
  }

  function playReversed(gen) {
    reversedBuffer(gen, function (buffer, floor) {
      if (gen !== st.gen || !st.playing || st.mode !== 'waiting')
        return;
      var ctx = context();
      if (!ctx || !buffer) {
        // Nothing to reverse: play forwards instead.
        if (st.pos >= st.right)
          st.pos = st.left;
        playForward();
        return;
      }
      if (ctx.state === 'suspended')
        ctx.resume();
      var start = clamp(st.pos, floor, st.right);
      var source = ctx.createBufferSource();
      var gain = ctx.createGain();
      source.buffer = buffer;
      source.playbackRate.value = st.speed;
      source.connect(gain);
      gain.connect(meter);
      rev = { source: source, gain: gain, startCtx: ctx.currentTime, startPos: start, floor: floor };
      st.mode = 'reverse';
      gain.gain.value = gainAt(start);
      source.start(0, clamp(st.right - start, 0, buffer.duration));
    });
  }

  // The range, reversed, as one buffer; at most the last REVERSE_MAX_SECONDS of it, which is what
  // a reversed run plays first. Calls back with (buffer, earliest file time held) or (null).
  function reversedBuffer(gen, done) {
    var right = st.right;
    var left = Math.max(st.left, right - REVERSE_MAX_SECONDS);
    if (revCache && revCache.gen === gen && revCache.left === left && revCache.right === right) {
      done(revCache.buffer, left);
      return;
    }
    var ctx = context();
    if (!ctx || right <= left) {
      done(null, left);
      return;
    }
    var reader = new WaveformPeaks.Reader(st.url);
    var keep = function (buffer) {
      revCache = { gen: gen, left: left, right: right, buffer: buffer };
      done(buffer, left);
    };
    if (st.wav) {
      // Straight from the PCM into the buffer, back to front, a few megabytes per read.
      var wav = st.wav;
      var first = Math.floor(left * wav.rate);
      var count = Math.max(0, Math.min(wav.frames, Math.ceil(right * wav.rate)) - first);
      if (count <= 0) {
        done(null, left);
        return;
      }
      var buffer = ctx.createBuffer(wav.channels, count, wav.rate);
      var channels = [];
      for (var c = 0; c < wav.channels; ++c)
        channels.push(buffer.getChannelData(c));
      var perRead = Math.max(1, Math.floor((1 << 21) / wav.block));
      var step = function (filledFrames) {
        if (filledFrames >= count) {
          keep(buffer);
          return;
        }
        var n = Math.min(perRead, count - filledFrames);
        reader.read(wav.start + (first + filledFrames) * wav.block, n * wav.block, function (err, buf) {
          if (gen !== st.gen || err) {
            done(null, left);
            return;
          }
          var samples = WaveformPeaks.samplesOf(wav, buf);
          var got = Math.min(n, Math.floor(samples.length / wav.channels));
          if (got <= 0) {
            keep(buffer);
            return;
          }
          for (var ch = 0; ch < wav.channels; ++ch) {
            var out = channels[ch];
            var at = count - 1 - filledFrames;
            for (var f = 0, i = ch; f < got; ++f, i += wav.channels)
              out[at - f] = samples[i];
          }
          step(filledFrames + got);
        });
      };
      step(0);
      return;
    }
    if (st.duration > REVERSE_MAX_SECONDS) {
      done(null, left);
      return;
    }
    reader.read(0, 0, function (err, buf) {
      if (gen !== st.gen || err) {
        done(null, left);
        return;
      }
      ctx.decodeAudioData(buf, function (decoded) {
        var rate = decoded.sampleRate;
        var a = Math.floor(left * rate);
        var b = Math.min(decoded.length, Math.ceil(right * rate));
        if (b <= a) {
          done(null, left);
          return;
        }
        var reversed = ctx.createBuffer(decoded.numberOfChannels, b - a, rate);
        for (var c = 0; c < decoded.numberOfChannels; ++c) {
          var part = decoded.getChannelData(c).subarray(a, b);
          part.reverse();
          reversed.copyToChannel(part, c);
        }
        keep(reversed);
      }, function () { done(null, left); });
    });
  }

  // ---- effects and handles from the program -------------------------------------------------

  function fadeLength(message) {
    if (message.isOpen === false)
      return 0;
    return isNumber(message.value) ? clamp(message.value, 0, 3600) : 0;
  }

  function setSpeed(value) {
    if (!isNumber(value) || value <= 0)
      return;
    st.speed = clamp(value, 0.25, 4);
    if (rev) {
      restartIfPlaying();
    } else if (audio) {
      audio.playbackRate = st.speed;
    }
  }

  function setVolume(value) {
    if (!isNumber(value))
      return;
    st.volume = clamp((value + 100) / 100, 0, 2);
    applyGain();
  }

  function setReverse(value) {
    if (typeof value !== 'boolean' || value === st.reverse)
      return;
    if (st.playing) {
      st.pos = currentPos();
      stopPlayback();
      st.reverse = value;
      play();
    } else {
      st.reverse = value;
    }
  }

  function moveHandles(leftTime, rightTime) {
    var l = secondsOf(leftTime);
    var r = secondsOf(rightTime);
    if (!isNumber(l) || !isNumber(r) || !st.ready)
      return;
    l = clamp(l, 0, st.duration);
    r = clamp(r, 0, st.duration);
    st.left = Math.min(l, r);
    st.right = Math.max(l, r);
    layout();
    if (st.playing && st.reverse)
      restartIfPlaying();
  }

  // ---- mouse --------------------------------------------------------------------------------

  function timeAt(clientX) {
    var box = dom.wave.getBoundingClientRect();
    return box.width > 0 ? clamp((clientX - box.left) / box.width, 0, 1) * st.duration : 0;
  }

  function reportHandles() {
    send({ type: 'handleMove', leftTime: timeText(st.left), rightTime: timeText(st.right) });
  }

  function onMouseDown(event) {
    if (!st.ready || event.button !== 0)
      return;
    event.preventDefault();
    if (event.target.closest && event.target.closest('.handle')) {
      drag = { side: event.target.closest('.handle') === dom.handleLeft ? 'left' : 'right', text: '' };
      return;
    }
    var t = timeAt(event.clientX);
    var wasPlaying = st.playing;
    if (wasPlaying)
      stopPlayback();
    st.pos = t;
    layout();
    send({ type: 'curTime', pos: t });
    if (wasPlaying)
      play();
  }

  function onMouseMove(event) {
    if (!drag)
      return;
    var t = timeAt(event.clientX);
    var gap = Math.min(1, st.duration);
    if (drag.side === 'left')
      st.left = clamp(t, 0, Math.max(0, st.right - gap));
    else
      st.right = clamp(t, Math.min(st.duration, st.left + gap), st.duration);
    layout();
    var text = timeText(st.left) + timeText(st.right);
    if (text !== drag.text) {
      drag.text = text;
      reportHandles();
    }
  }

  function onMouseUp() {
    if (!drag)
      return;
    drag = null;
    reportHandles();
    if (st.playing && st.reverse)
      restartIfPlaying();
  }

  // ---- start --------------------------------------------------------------------------------

  function start() {
    dom = {
      wave: document.getElementById('wave'),
      canvas: document.getElementById('peaks'),
      shadeLeft: document.getElementById('shadeLeft'),
      shadeRight: document.getElementById('shadeRight'),
      progress: document.getElementById('progress'),
      playhead: document.getElementById('playhead'),
      handleLeft: document.getElementById('handleLeft'),
      handleRight: document.getElementById('handleRight')
    };
    dom.wave.addEventListener('mousedown', onMouseDown);
    window.addEventListener('mousemove', onMouseMove);
    window.addEventListener('mouseup', onMouseUp);
    window.addEventListener('resize', function () {
      layout();
      scheduleDraw();
    });
    document.addEventListener('visibilitychange', scheduleDraw);
    layout();
    draw();
    var queued = early;
    early = [];
    queued.forEach(function (message) {
      try {
        dispatch(message);
      } catch (e) {
        log('message ignored: ' + e);
      }
    });
  }

  // Test hook: what the page holds, for checks from the program's side.
  window.waveformState = function () {
    return {
      ready: st.ready, duration: st.duration, pos: st.pos, left: st.left, right: st.right,
      playing: st.playing, path: st.path, filled: st.peaks ? st.peaks.filled / WaveformPeaks.BUCKETS : 0, fadeIn: st.fadeIn, fadeOut: st.fadeOut,
      speed: st.speed, volume: st.volume, reverse: st.reverse, reversing: !!rev,
      rate: audio ? audio.playbackRate : 0, wav: !!st.wav,
      wholeFileRead: !!(st.reader && st.reader.whole)
    };
  };

  // Test hook: the loudest sample that just went to the speakers through the page's own nodes,
  // or -1 while the sound does not pass them.
  window.waveformOutputLevel = function () {
    if (!meter || !(rev || elementRouted))
      return -1;
    var data = new Float32Array(meter.fftSize);
    meter.getFloatTimeDomainData(data);
    var level = 0;
    for (var i = 0; i < data.length; ++i)
      level = Math.max(level, Math.abs(data[i]));
    return level;
  };

  // Test hook: the loudest drawn level of each of `parts` equal spans of the file.
  window.waveformLevels = function (parts) {
    return st.peaks ? st.peaks.levels(parts) : [];
  };

  // Messages taken by the page's first script before this one ran.
  var taken = window.cToJsQueue || [];
  window.cToJsQueue = [];
  taken.forEach(function (text) { window.cToJs(text); });

  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', start);
  else
    start();
})();
