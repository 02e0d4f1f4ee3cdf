/*
 * Wraps a capture object for the music page. Each block it captures is emitted as
 * sigSendCaptureAudioData, together with a format built from that block's rate and channel count.
 * The end of a capture is logged on this object's thread. startCapture returns 0 or -1, and the
 * destructor stops the capture.
 */
#include "ui/mainwidget/devicePage/MusicalRhythmAbout/DSoundCardAudioCapture.h"

#include "platform/ThreadOrder.h"

#include <QDebug>

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject *parent)
    : QObject(parent),
      m_capture(
          [this](const char *data, int size, int sampleRate, int channelCount) {
              emit sigSendCaptureAudioData(QByteArray(data, size), packetFormat(sampleRate, channelCount));
          },
          [this](const QString &reason) {
              // On the capture thread; the line is written from ours. The
              // reason is handed over with the call (Handed), which is queued
              // through Qt's own locks (queueThroughQt).
              const ThreadOrder::Handed<QString> handed(reason);
              ThreadOrder::queueThroughQt([&handed, this] {
                  QMetaObject::invokeMethod(
                      this, [handed] { qDebug().noquote() << "Music capture ended:" << handed.value(); },
                      Qt::QueuedConnection);
              });
          })
{
    // Registered so that the format can travel through queued signal connections to other threads.
    qRegisterMetaType<QAudioFormat>("QAudioFormat");
}

DSoundCardAudioCapture::~DSoundCardAudioCapture()
{
    // The capture is stopped while the callbacks' object is still whole.
    stopCapture();
}

QAudioFormat DSoundCardAudioCapture::packetFormat(int sampleRate, int channelCount)
{
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(channelCount);
    // Every block is taken as 16-bit signed little-endian PCM; only the rate and the channel count
    // vary.
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

int DSoundCardAudioCapture::startCapture()
{
    QString error;
    if (!m_capture.start(&error)) {
        // A failing start is logged only once until a start succeeds, so repeated attempts do not
        // flood the log.
        if (!m_startFailureLogged)
            qDebug().noquote() << "Music capture could not start:" << error;
        m_startFailureLogged = true;
        return -1;
    }
    m_startFailureLogged = false;
    return 0;
}

int DSoundCardAudioCapture::stopCapture()
{
    m_capture.stop();
    return 0;
}

bool DSoundCardAudioCapture::isCapturing() const
{
    return m_capture.isRunning();
}
