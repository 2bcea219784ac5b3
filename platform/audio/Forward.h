#pragma once
// Forward declarations of the wave output, for headers that only pass its objects around.
namespace platform {
struct WaveFormat;
struct WaveHeader;
struct WaveImage;
class Mixer;
class MixerVoice;
class AudioSink;
class NullSink;
class WavFileSink;
class AlsaSink;
class RecordingSink;
class SoundPlayer;
}  // namespace platform
