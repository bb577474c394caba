/*
 * Runs speech synthesis in a separate helper process, one request line per word, and waits for the
 * answer inside a nested Qt event loop so that the window keeps working. say() writes the request,
 * and awaitAnswer() gathers standard output into buffer_. It stops when answerComplete() sees a
 * whole answer, the helper finishes, the timer fires or cancel() quits the loop. On an answer,
 * say() parses the header and copies the floats. Any other outcome kills the helper through end()
 * and throws SpeakingStopped, so the next say() starts a fresh one.
 */
#include "HelperSpeaker.h"

#include "SpeechHelperProtocol.h"
#include "VoicingProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <cstring>

namespace editor {
namespace {

QString cannotStart(const QString& program) {
    return QStringLiteral("无法启动语音合成程序(%1)。").arg(program);
}
// The limit is shown in seconds with up to three significant digits: 15000 ms reads as 15.
QString noAnswer(std::chrono::milliseconds limit) {
    return QStringLiteral("语音合成在%1秒内没有完成，已经停止。请再试一次。")
        .arg(static_cast<double>(limit.count()) / 1000.0, 0, 'g', 3);
}
QString helperEnded() { return QStringLiteral("语音合成程序意外停止了。请再试一次。"); }

// Being noreturn lets each failing case in say() end at stop() without a break.
[[noreturn]] void stop(const QString& why) { throw SpeakingStopped(why.toStdString()); }

}  // namespace

HelperSpeaker::HelperSpeaker(QString program, QStringList arguments, std::chrono::milliseconds answerLimit)
    : program_(std::move(program)), arguments_(std::move(arguments)), answerLimit_(answerLimit) {}

HelperSpeaker::~HelperSpeaker() {
    if (!helper_) return;
    // Told to end by the end of its input; one that hangs is killed.
    helper_->closeWriteChannel();
    if (!helper_->waitForFinished(500)) end();
}

QString HelperSpeaker::besideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/vorda-editor-speech");
}

void HelperSpeaker::start() {
    helper_ = std::make_unique<QProcess>();
    // The helper's error output goes straight to the editor's own, so only its standard output
    // reaches buffer_.
    helper_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper_->start(program_, arguments_);
    if (!helper_->waitForStarted()) {
        // Dropping the process before throwing means the next say() tries to start it again.
        helper_.reset();
        stop(cannotStart(program_));
    }
}

void HelperSpeaker::end() {
    if (!helper_) return;
    // Kills without asking and discards any partial answer, so stale bytes cannot mix with the
    // next word's answer.
    helper_->kill();
    helper_->waitForFinished(1000);
    helper_.reset();
    buffer_.clear();
}

void HelperSpeaker::cancel() {
    // Acts only while awaitAnswer() runs a loop; the flag is read after that loop returns.
    if (!waiting_) return;
    cancelled_ = true;
    waiting_->quit();
}

bool HelperSpeaker::answerComplete() const {
    const qsizetype lineEnd = buffer_.indexOf('\n');
    if (lineEnd < 0) return false;
    // An answer that is not "ok" is complete at its line break. For "ok 22050 100\n", 400 more
    // bytes are needed after the line break (100 floats of 4 bytes).
    if (!buffer_.startsWith("ok ")) return true;
    const QList<QByteArray> fields = buffer_.left(lineEnd).split(' ');
    // A header without exactly three fields counts as zero samples, so it completes at once and
    // say() rejects it.
    const qsizetype count = fields.size() == 3 ? fields[2].toLongLong() : 0;
    return buffer_.size() - lineEnd - 1 >= count * static_cast<qsizetype>(sizeof(float));
}

HelperSpeaker::Outcome HelperSpeaker::awaitAnswer() {
    QEventLoop loop;
    Outcome outcome = Outcome::answered;
    QTimer limit;
    limit.setSingleShot(true);
    // Each connection uses the loop as its context, so it is dropped when the loop is destroyed at
    // return.
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        outcome = Outcome::timedOut;
        loop.quit();
    });
    QObject::connect(helper_.get(), &QProcess::readyReadStandardOutput, &loop, [&] {
        buffer_ += helper_->readAllStandardOutput();
        if (answerComplete()) loop.quit();
    });
    QObject::connect(helper_.get(), &QProcess::finished, &loop, [&] {
        // Output can still be waiting when the process finishes, so it is read before judging
        // completeness.
        buffer_ += helper_->readAllStandardOutput();
        if (!answerComplete()) outcome = Outcome::ended;
        loop.quit();
    });
    cancelled_ = false;
    waiting_ = &loop;
    limit.start(answerLimit_);
    loop.exec();
    waiting_ = nullptr;
    // A cancel outranks whatever outcome was set meanwhile.
    return cancelled_ ? Outcome::cancelled : outcome;
}

std::vector<float> HelperSpeaker::say(std::string_view input, speech::Voice voice, int wordsPerMinute) {
    // The request is a single line, so a line break would split it.
    if (input.find('\n') != std::string_view::npos) throw std::runtime_error("a word cannot hold a line break");
    // A helper that ended since its last word is replaced.
    if (helper_ && helper_->state() != QProcess::Running) end();
    if (!helper_) start();
    // Cleared before writing so that answerComplete() looks only at this word's answer.
    buffer_.clear();
    helper_->write(QByteArray::fromStdString(helperprotocol::request(input, voice, wordsPerMinute)));
    switch (awaitAnswer()) {
    case Outcome::answered: break;
    case Outcome::timedOut: end(); stop(noAnswer(answerLimit_));
    case Outcome::cancelled: end(); stop(voicingStopped());
    case Outcome::ended: end(); stop(helperEnded());
    }
    // An answered outcome guarantees buffer_ holds a line break.
    const qsizetype lineEnd = buffer_.indexOf('\n');
    const QByteArray header = buffer_.left(lineEnd);
    if (!header.startsWith("ok ")) {
        // An error answer keeps only the text after "error "; anything else is reported whole.
        const std::string what = header.startsWith("error ") ? header.mid(6).toStdString() : header.toStdString();
        throw std::runtime_error(what);
    }
    const QList<QByteArray> fields = header.split(' ');
    const int rate = fields.size() == 3 ? fields[1].toInt() : 0;
    const qsizetype count = fields.size() == 3 ? fields[2].toLongLong() : -1;
    // A non-numeric rate parses as 0, and a header without three fields gives rate 0 and count -1;
    // both are rejected.
    if (rate <= 0 || count < 0) throw std::runtime_error("the speech helper gave a broken answer: " + header.toStdString());
    sampleRate_ = rate;
    std::vector<float> samples(static_cast<std::size_t>(count));
    // answerComplete() already ensured count floats follow the header, copied byte for byte in the
    // machine's float layout.
    std::memcpy(samples.data(), buffer_.constData() + lineEnd + 1, samples.size() * sizeof(float));
    buffer_.clear();
    return samples;
}

}  // namespace editor
