#pragma once
// A pseudo-terminal pair acting as a GPS receiver: the program opens the slave side as a
// COM port; the receiver sends scripted bytes or a log through the master side and records
// what the program writes. It can be told to answer only at one line speed: it reads the
// slave's line settings from the master side, and sends nothing while they differ.
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class PtyReceiver {
public:
    PtyReceiver();   // opens the pair; Ok() tells whether it worked
    ~PtyReceiver();  // stops playing and closes the master side
    PtyReceiver(const PtyReceiver&) = delete;
    PtyReceiver& operator=(const PtyReceiver&) = delete;

    bool Ok() const { return master_ >= 0; }
    const std::string& SlavePath() const { return slavePath_; }

    // 0 answers at any speed.
    void SetAnswerBaud(uint32_t rate) { answerBaud_ = rate; }
    // The rate the slave side is set to now (0 when unknown).
    uint32_t SlaveBaud() const;
    // Sends the bytes now when the line speed fits; false when they were held back.
    bool Send(const std::string& bytes);
    // Plays the chunks from a thread, one every intervalMs on the platform clock.
    void Play(std::vector<std::string> chunks, uint32_t intervalMs);
    void StopPlaying();
    // Whether the program has the slave side open now (the master side sees a hang-up
    // while no slave descriptor is open).
    bool SlaveOpen() const;
    // Everything the program has written so far.
    std::string Written();
    // The receiver vanishes: the master side closes.
    void Vanish();

private:
    int master_ = -1;
    std::string slavePath_;
    uint32_t answerBaud_ = 0;
    std::mutex mutex_;
    std::string written_;
    std::thread player_;
    bool stop_ = false;
};

}  // namespace testsupport
