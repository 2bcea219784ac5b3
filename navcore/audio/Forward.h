#pragma once
// Forward declarations of the audio player's classes.

class AudioPlayer;
class OggPlaybackWorker;
class OggStreamDecoder;
struct OggMemorySource;
struct PlaybackContext;
struct SoundItem;
class SoundBuffer;
