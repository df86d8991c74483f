// Peaks of an audio file for the waveform page, read without holding the whole file: WAV sample
// data in steps of a few megabytes, other formats decoded at a low rate (long ones slice by slice).
window.WaveformPeaks = (function () {
  'use strict';

  var BUCKETS = 4000;            // min/max pairs kept per file, whatever its length
  var CHUNK_BYTES = 1 << 21;     // bytes read per step
  var HEADER_BYTES = 1 << 16;
  var WHOLE_DECODE_SECONDS = 600; // longer compressed files are decoded slice by slice

  // Reads byte ranges of a file address. A loader that ignores the range hands over the whole
  // file once; later reads are served from it.
  function Reader(url) {
    this.url = url;
    this.whole = null;
  }

  Reader.prototype.read = function (start, length, done) {
    var self = this;
    if (self.whole) {
      done(null, self.whole.slice(start, Math.min(start + length, self.whole.byteLength)));
      return;
    }
    var xhr = new XMLHttpRequest();
    xhr.open('GET', self.url, true);
    xhr.responseType = 'arraybuffer';
    if (length > 0)
      xhr.setRequestHeader('Range', 'bytes=' + start + '-' + (start + length - 1));
    xhr.onload = function () {
      var buf = xhr.response;
      if (!buf || (xhr.status !== 0 && xhr.status !== 200 && xhr.status !== 206)) {
        done(new Error('read failed'));
        return;
      }
      if (length > 0 && buf.byteLength > length && start + length <= buf.byteLength) {
        self.whole = buf;
        buf = buf.slice(start, start + length);
      }
      done(null, buf);
    };
    xhr.onerror = function () { done(new Error('read failed')); };
    try {
      xhr.send();
    } catch (e) {
      done(e);
    }
  };

  function text4(view, at) {
    return String.fromCharCode(view.getUint8(at), view.getUint8(at + 1), view.getUint8(at + 2), view.getUint8(at + 3));
  }

  // Walks the RIFF chunks to the sample data. Calls back with null for anything but plain PCM or
  // float samples.
  function findWav(reader, duration, done) {
    var fmt = null;
    var bigData = -1;
    function walk(offset, first) {
      reader.read(offset, HEADER_BYTES, function (err, buf) {
        if (err || buf.byteLength < 8) {
          done(null);
          return;
        }
        var v = new DataView(buf);
        var at = 0;
        if (first) {
          if (buf.byteLength < 12 || (text4(v, 0) !== 'RIFF' && text4(v, 0) !== 'RF64') || text4(v, 8) !== 'WAVE') {
            done(null);
            return;
          }
          at = 12;
        }
        while (at + 8 <= buf.byteLength) {
          var id = text4(v, at);
          var size = v.getUint32(at + 4, true);
          if (id === 'ds64' && at + 24 <= buf.byteLength) {
            bigData = v.getUint32(at + 16, true) + v.getUint32(at + 20, true) * 4294967296;
          } else if (id === 'fmt ' && at + 24 <= buf.byteLength) {
            var tag = v.getUint16(at + 8, true);
            if (tag === 0xFFFE && size >= 40 && at + 34 <= buf.byteLength)
              tag = v.getUint16(at + 32, true);
            fmt = {
              tag: tag,
              channels: v.getUint16(at + 10, true),
              rate: v.getUint32(at + 12, true),
              block: v.getUint16(at + 20, true),
              bits: v.getUint16(at + 22, true)
            };
          } else if (id === 'data') {
            var dataSize = (size === 0xFFFFFFFF && bigData >= 0) ? bigData : size;
            done(pcmLayout(fmt, offset + at + 8, dataSize, duration));
            return;
          }
          at += 8 + size + (size & 1);
        }
        if (at + 8 > buf.byteLength && buf.byteLength === HEADER_BYTES && at < 64 * HEADER_BYTES)
          walk(offset + at, false);
        else
          done(null);
      });
    }
    walk(0, true);
  }

  function pcmLayout(fmt, dataStart, dataSize, duration) {
    if (!fmt || fmt.channels < 1 || fmt.rate < 1)
      return null;
    var bytes = fmt.bits / 8;
    var ok = (fmt.tag === 1 && (fmt.bits === 8 || fmt.bits === 16 || fmt.bits === 24 || fmt.bits === 32))
      || (fmt.tag === 3 && fmt.bits === 32);
    if (!ok || fmt.block !== bytes * fmt.channels)
      return null;
    var frames = Math.floor(dataSize / fmt.block);
    // Streams written without their final size: trust the playable length instead.
    var byDuration = Math.round(duration * fmt.rate);
    if (dataSize === 0 || dataSize === 0xFFFFFFFF || Math.abs(frames - byDuration) > fmt.rate)
      frames = byDuration;
    return {
      tag: fmt.tag, bits: fmt.bits, channels: fmt.channels, rate: fmt.rate, block: fmt.block,
      start: dataStart, frames: frames
    };
  }

  // Converts the samples of one read to floats, interleaved as in the file.
  function samplesOf(wav, buf) {
    var count = Math.floor(buf.byteLength / (wav.bits / 8));
    var out, i;
    if (wav.tag === 3)
      return new Float32Array(buf, 0, count);
    if (wav.bits === 16) {
      var s16 = new Int16Array(buf, 0, count);
      out = new Float32Array(count);
      for (i = 0; i < count; ++i) out[i] = s16[i] / 32768;
      return out;
    }
    if (wav.bits === 32) {
      var s32 = new Int32Array(buf, 0, count);
      out = new Float32Array(count);
      for (i = 0; i < count; ++i) out[i] = s32[i] / 2147483648;
      return out;
    }
    var u8 = new Uint8Array(buf);
    out = new Float32Array(count);
    if (wav.bits === 8) {
      for (i = 0; i < count; ++i) out[i] = (u8[i] - 128) / 128;
      return out;
    }
    for (i = 0; i < count; ++i) {
      var b = i * 3;
      var v = u8[b] | (u8[b + 1] << 8) | (u8[b + 2] << 16);
      out[i] = (v & 0x800000 ? v - 0x1000000 : v) / 8388608;
    }
    return out;
  }

  // Min and max of each of BUCKETS equal spans of a file; spans below `filled` are done.
  function Peaks() {
    this.values = new Float32Array(BUCKETS * 2);
    for (var i = 0; i < BUCKETS; ++i) {
      this.values[2 * i] = 1;
      this.values[2 * i + 1] = -1;
    }
    this.filled = 0;
  }

  Peaks.prototype.complete = function () {
    this.filled = BUCKETS;
  };

  // The loudest level of each of `parts` equal spans, over what is done.
  Peaks.prototype.levels = function (parts) {
    var out = [];
    var v = this.values;
    for (var i = 0; i < parts; ++i) {
      var level = 0;
      var to = Math.min(this.filled, Math.floor((i + 1) * BUCKETS / parts));
      for (var b = Math.floor(i * BUCKETS / parts); b < to; ++b) {
        if (v[2 * b + 1] >= v[2 * b])
          level = Math.max(level, Math.abs(v[2 * b]), Math.abs(v[2 * b + 1]));
      }
      out.push(level);
    }
    return out;
  };

  // Adds `frameCount` interleaved frames that start at file frame `firstFrame`.
  Peaks.prototype.add = function (samples, channels, firstFrame, frameCount, totalFrames) {
    var peaks = this.values;
    var f = firstFrame;
    var end = firstFrame + frameCount;
    var i = 0;
    while (f < end) {
      var bucket = Math.min(BUCKETS - 1, Math.floor(f * BUCKETS / totalFrames));
      var bucketEnd = Math.min(end, Math.ceil((bucket + 1) * totalFrames / BUCKETS));
      if (bucketEnd <= f)
        bucketEnd = f + 1;
      var mn = peaks[2 * bucket];
      var mx = peaks[2 * bucket + 1];
      var stop = i + (bucketEnd - f) * channels;
      for (; i < stop; ++i) {
        var s = samples[i];
        if (s < mn) mn = s;
        if (s > mx) mx = s;
      }
      peaks[2 * bucket] = mn;
      peaks[2 * bucket + 1] = mx;
      f = bucketEnd;
    }
    this.filled = Math.max(this.filled, Math.min(BUCKETS, Math.ceil(end * BUCKETS / totalFrames)));
  };

  // Reads the PCM in steps: one step's bytes are dropped before the next read, so even hour-long
  // files never sit in memory whole.
  function scanPcm(reader, wav, peaks, live, changed) {
    var framesPerRead = Math.max(1, Math.floor(CHUNK_BYTES / wav.block));
    var total = wav.frames;
    if (total <= 0) {
      peaks.complete();
      changed();
      return;
    }
    function step(frame) {
      if (!live())
        return;
      if (frame >= total) {
        peaks.complete();
        changed();
        return;
      }
      var count = Math.min(framesPerRead, total - frame);
      reader.read(wav.start + frame * wav.block, count * wav.block, function (err, buf) {
        if (!live())
          return;
        var got = err ? 0 : Math.floor(buf.byteLength / wav.block);
        if (got <= 0) {
          peaks.complete();
          changed();
          return;
        }
        peaks.add(samplesOf(wav, buf), wav.channels, frame, got, total);
        changed();
        step(frame + got);
      });
    }
    step(0);
  }

  function decodingContext() {
    var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Offline)
      return null;
    try {
      return new Offline(1, 1, 8000);
    } catch (e) {
      return null;
    }
  }

  function decode(buf, done) {
    var ctx = decodingContext();
    if (!ctx) {
      done(null);
      return;
    }
    try {
      var promise = ctx.decodeAudioData(buf, function (decoded) { done(decoded); }, function () { done(null); });
      if (promise && promise.catch)
        promise.catch(function () { /* reported through the callback */ });
    } catch (e) {
      done(null);
    }
  }

  function addBuffer(peaks, decoded, startSeconds, duration) {
    var rate = decoded.sampleRate;
    var frames = decoded.length;
    var totalFrames = Math.max(1, Math.round(duration * rate));
    var first = Math.round(startSeconds * rate);
    if (first >= totalFrames)
      return;
    frames = Math.min(frames, totalFrames - first);
    for (var c = 0; c < decoded.numberOfChannels; ++c)
      peaks.add(decoded.getChannelData(c), 1, first, frames, totalFrames);
  }

  // Compressed files: a short one is decoded whole at a low rate; a long one slice by slice (MPEG
  // audio decodes from any frame on), so no full decode is ever held.
  function decodePeaks(reader, duration, peaks, live, changed) {
    if (duration <= WHOLE_DECODE_SECONDS) {
      reader.read(0, 0, function (err, buf) {
        if (!live() || err)
          return;
        decode(buf, function (decoded) {
          if (!live() || !decoded)
            return;
          addBuffer(peaks, decoded, 0, duration);
          peaks.complete();
          changed();
        });
      });
      return;
    }
    var offset = 0;
    var seconds = 0;
    function step() {
      reader.read(offset, CHUNK_BYTES, function (err, buf) {
        if (!live() || err || buf.byteLength === 0)
          return;
        var last = buf.byteLength < CHUNK_BYTES;
        offset += buf.byteLength;
        decode(buf, function (decoded) {
          if (!live() || !decoded)
            return;
          addBuffer(peaks, decoded, seconds, duration);
          seconds += decoded.duration;
          changed();
          if (!last && seconds < duration)
            step();
        });
      });
    }
    step();
  }

  // Fills `peaks` for the file behind `reader`, whose playable length is `duration` seconds.
  // `live()` false ends the work (another file came); `changed()` follows every step; `found(wav)`
  // tells the sample layout of a WAV file (null for other formats) before its peaks are read.
  function build(reader, duration, peaks, live, changed, found) {
    findWav(reader, duration, function (wav) {
      if (!live())
        return;
      found(wav);
      if (wav)
        scanPcm(reader, wav, peaks, live, changed);
      else
        decodePeaks(reader, duration, peaks, live, changed);
    });
  }

  return { BUCKETS: BUCKETS, Reader: Reader, Peaks: Peaks, samplesOf: samplesOf, build: build };
})();
