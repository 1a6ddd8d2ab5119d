/*
 * Computes each tone completely in memory and lets the audio sink pull it from a buffer, while a
 * single-shot timer measures the step on its own. Tone and timer do not end each other: starting
 * one replaces only its own predecessor. The callback arrives through the event loop, so nothing
 * here blocks.
 */
#include "ui/common/qt_tone_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace vesparin::ui {
namespace {

constexpr int kSampleRate = 44100;
constexpr double kAmplitude = 0.3;  // of full scale: a prompt, not an alarm
constexpr double kFadeMs = 4.0;     // ramps at both ends keep the tone from clicking

QAudioFormat FormatFor(const QAudioDevice& device) {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // The fallback may differ in rate, channels and sample type, so the generator reads all three
    // from the format.
    return device.isFormatSupported(format) ? format : device.preferredFormat();
}

// The tone in the device's format: every channel carries the same samples.
QByteArray SineSamples(const QAudioFormat& format, int32_t hz, int32_t ms) {
    const int rate = format.sampleRate() > 0 ? format.sampleRate() : kSampleRate;
    const int channels = std::max(1, format.channelCount());
    // 250 ms at 44100 Hz give 11025 frames. The product is formed in 64 bits because one minute,
    // 44100 * 60000, already exceeds 32.
    const qint64 frames = static_cast<qint64>(rate) * ms / 1000;
    const int bytes = format.bytesPerSample();
    QByteArray data(static_cast<qsizetype>(frames * channels * bytes), '\0');
    char* out = data.data();
    const double fadeFrames = std::max(1.0, kFadeMs * rate / 1000.0);
    for (qint64 i = 0; i < frames; ++i) {
        // At 44100 Hz the fade spans 176.4 frames: frame 0 is silent, frame 88 is at about half
        // and the last frame is silent again. A tone shorter than both fades never reaches full
        // level.
        const double ramp = std::min({1.0, i / fadeFrames, (frames - 1 - i) / fadeFrames});
        const double v = kAmplitude * ramp * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c, out += bytes) {
            switch (format.sampleFormat()) {
                // Unsigned samples centre on 128, so 0 gives 128 and 0.3 gives 166.
                case QAudioFormat::UInt8: *reinterpret_cast<uint8_t*>(out) = static_cast<uint8_t>(128 + v * 127); break;
                case QAudioFormat::Int16: {
                    const auto s = static_cast<int16_t>(v * 32767);
                    std::memcpy(out, &s, sizeof s);
                    break;
                }
                case QAudioFormat::Int32: {
                    const auto s = static_cast<int32_t>(v * 2147483647.0);
                    std::memcpy(out, &s, sizeof s);
                    break;
                }
                case QAudioFormat::Float: {
                    const auto s = static_cast<float>(v);
                    std::memcpy(out, &s, sizeof s);
                    break;
                }
                // An unknown sample type leaves the zero bytes of the initial fill.
                default: break;
            }
        }
    }
    return data;
}

}  // namespace

QtToneSink::QtToneSink(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a step's length is what the user listens for
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Moved out before the call, so the callback can start the next step with startTimer();
        // clearing elapsed_ after the call would erase that new callback.
        if (auto elapsed = std::move(elapsed_)) {
            elapsed_ = {};
            elapsed();
        }
    });
}

QtToneSink::~QtToneSink() {
    cancelTimer();
    // sink_ is declared before buffer_ and would be destroyed after it, so the sink is stopped
    // here while its buffer still exists.
    stopTone();
}

bool QtToneSink::hasOutput() const { return !QMediaDevices::defaultAudioOutput().isNull(); }

void QtToneSink::startTone(int32_t frequencyHz, int32_t durationMs) {
    // Also needed for the buffer: setData() has no effect while it is open.
    stopTone();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || durationMs <= 0) return;
    const QAudioFormat format = FormatFor(device);
    samples_ = SineSamples(format, frequencyHz, durationMs);
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&buffer_);
}

void QtToneSink::stopTone() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

void QtToneSink::startTimer(int32_t durationMs, std::function<void()> elapsed) {
    elapsed_ = std::move(elapsed);
    // A negative duration counts as zero, and a running timer starts afresh.
    timer_.start(std::max(0, durationMs));
}

void QtToneSink::cancelTimer() {
    timer_.stop();
    elapsed_ = {};
}

}  // namespace vesparin::ui
