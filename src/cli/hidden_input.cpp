/*
 * Prompts on standard error and reads one line from standard input with the terminal's echo
 * switched off. On Windows this clears ENABLE_ECHO_INPUT in the console mode; elsewhere it clears
 * ECHO in termios. Both versions save the old mode, read the line, and restore the mode only if it
 * was changed. A newline follows on standard error because the typed Enter was not echoed.
 */
#include "cli/hidden_input.h"

#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace skarvion::cli {

namespace {

void showPrompt(const QString& prompt) {
    // The prompt goes to standard error so standard output stays free for the command's results.
    std::fputs((prompt + ": ").toUtf8().constData(), stderr);
    std::fflush(stderr);
}

QString readLine() {
    QTextStream in(stdin);
    return in.readLine();
}

} // namespace

#ifdef Q_OS_WIN

std::optional<QString> ReadHiddenLine(const QString& prompt) {
    if (!::_isatty(::_fileno(stdin))) return std::nullopt;
    showPrompt(prompt);
    const HANDLE console = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD saved = 0;
    // The echo counts as hidden only when both the read and the change of the mode succeeded; only
    // then is the saved mode put back.
    const bool hidden = ::GetConsoleMode(console, &saved) &&
                        ::SetConsoleMode(console, saved & ~DWORD(ENABLE_ECHO_INPUT));
    const QString line = readLine();
    if (hidden) ::SetConsoleMode(console, saved);
    std::fputc('\n', stderr);
    return line;
}

#else

std::optional<QString> ReadHiddenLine(const QString& prompt) {
    if (!::isatty(STDIN_FILENO)) return std::nullopt;
    showPrompt(prompt);
    termios saved{};
    const bool hidden = ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (hidden) {
        termios silent = saved;
        silent.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    const QString line = readLine();
    if (hidden) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::fputc('\n', stderr);
    return line;
}

#endif

} // namespace skarvion::cli
