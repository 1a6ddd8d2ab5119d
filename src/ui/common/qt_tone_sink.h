#pragma once
// The tone preview's sink over the desktop's sound output: a sine tone generated for each
// step and played through the default audio output, and the steps' time kept on a Qt timer,
// so the window keeps running while the preview plays. Without an output device the tones
// are silent and the timing holds.
#include <functional>
#include <memory>

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include "platform/tone_preview.h"

class QAudioSink;

namespace vesparin::ui {

class QtToneSink final : public QObject, public platform::ToneSink {
    Q_OBJECT
public:
    explicit QtToneSink(QObject* parent = nullptr);
    ~QtToneSink() override;

    bool hasOutput() const override;
    void startTone(int32_t frequencyHz, int32_t durationMs) override;
    void stopTone() override;
    void startTimer(int32_t durationMs, std::function<void()> elapsed) override;
    void cancelTimer() override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    QByteArray samples_;
    QTimer timer_;
    std::function<void()> elapsed_;
};

}  // namespace vesparin::ui
