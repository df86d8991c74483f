#pragma once

// The audio format tables: codecs of each output format and sample rates of each codec.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Upper-case output format name -> audio codecs allowed in it, in the order of choice.
extern const QMap<QString, QStringList> audioCodecMap;
// Upper-case audio codec (or audio-only format) name -> allowed sample rates in Hz, ascending.
extern const QMap<QString, QList<int>> m_audioSampleRates;
