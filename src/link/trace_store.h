#pragma once

// The traces of the last device operations, kept in one folder (the user's
// cache folder in the window) for support: the newest are kept, the oldest
// removed.

#include <QString>
#include <QStringList>

#include <string>

namespace skarvion {

class TraceStore {
  public:
    static constexpr int Kept = 20;

    explicit TraceStore(QString folder);

    // Writes the trace of one operation ("read", "write") and removes the
    // oldest beyond the kept number. Gives the file's path, empty when it
    // could not be written.
    QString keep(const std::string& trace, const QString& operation);
    // The kept traces, oldest first.
    QStringList files() const;

  private:
    QString folder_;
};

} // namespace skarvion
