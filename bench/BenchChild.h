// A program started by the benchmarks as a user starts it: in a fresh home
// of its own with its XDG folders, simulated keyboards where asked, its
// output dropped; ended with SIGTERM when it goes.
#ifndef BENCHCHILD_H
#define BENCHCHILD_H

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <vector>

#include "support/ChildProcess.h"

extern char **environ;

namespace bench {

// One program started in a home of its own, its output dropped.
class Child
{
public:
    // The home it runs in, there before it starts.
    QString homePath() const { return m_home.path(); }

    bool start(const QByteArray &program, const char *models)
    {
        if (!m_home.isValid())
            return false;
        const QByteArray home = QFile::encodeName(m_home.path());
        QDir(m_home.path()).mkpath(QStringLiteral("run"));
        QFile::setPermissions(m_home.path() + QStringLiteral("/run"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                         | QFileDevice::ExeOwner);
        QList<QByteArray> env;
        for (char **e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("HOME=") && !entry.startsWith("XDG_") && !entry.startsWith("LUMTAR_")
                && !entry.startsWith("QT_QPA_PLATFORM="))
                env << entry;
        }
        env << "HOME=" + home << "XDG_CONFIG_HOME=" + home + "/.config" << "XDG_DATA_HOME=" + home + "/.local/share"
            << "XDG_CACHE_HOME=" + home + "/.cache" << "XDG_RUNTIME_DIR=" + home + "/run";
        if (models)
            env << QByteArray("LUMTAR_SIMULATED_DEVICES=") + models;
        std::vector<char *> envp;
        for (QByteArray &entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        QByteArray path = program;
        char *argv[] = {path.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed)
            m_pid = -1;
        return m_pid > 0;
    }
    ~Child() { stop(); }
    void stop()
    {
        if (m_pid > 0)
            ChildProcess::end(m_pid, SIGTERM, 10000);
        m_pid = -1;
    }
    pid_t pid() const { return m_pid; }

private:
    QTemporaryDir m_home;
    pid_t m_pid = -1;
};

} // namespace bench

#endif
