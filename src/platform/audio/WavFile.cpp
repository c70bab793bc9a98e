/// @file WAV writing.
#include "platform/audio/WavFile.h"

#include "platform/audio/PcmConvert.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <fstream>

namespace platform {

namespace {

// Writes a clip as a 16-bit PCM WAV file: a 44-byte header, then the samples. Numbers go out byte
// by byte, lowest first, so the file is the same on any machine. The data size is known before
// writing, so the header needs no later correction.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    Log::Error("WavFile: cannot write '{}'", path);
    return false;
  }
  const std::vector<std::int16_t> pcm = PcmConvert::ToInt16(clip.samples());
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 36 more header bytes and the samples.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);  // format chunk size
  PutLittleEndian(out, 1, 2);   // PCM
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * channels * 2, 4);  // bytes per second
  PutLittleEndian(out, channels * 2, 2);         // bytes per frame
  PutLittleEndian(out, 16, 2);                   // bits per sample
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  // Going through the unsigned type keeps the bit pattern: −2 is written as FE FF.
  for (std::int16_t sample : pcm) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
  // A failed write leaves the stream in a failed state, so one check here serves the writes above.
  if (!out) {
    Log::Error("WavFile: writing '{}' failed", path);
    return false;
  }
  return true;
}

}  // namespace platform
