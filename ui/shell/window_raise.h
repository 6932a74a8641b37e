#pragma once
// A second start on a data folder that a running window holds brings that
// window to the front before it refuses: the window holding the folder's lock
// listens on a local socket named after the folder, and the second start asks
// it there to raise itself. The socket lives in the user's private runtime
// folder (a data folder's path may be too long for a socket's, or on a file
// system without them) and takes connections from this user only; all a peer
// can ask is the one raise.

#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace mirelk {

// The socket's full path for `dataFolder` (its canonical path, hashed).
QString RaiseSocketPath(const QString& dataFolder);

// Listens for `dataFolder` while it lives and runs `raise` for each request.
// Made by the window that holds the folder's lock, so a socket file left by a
// run that crashed is its own to replace.
class RaiseServer : public QObject {
    Q_OBJECT
public:
    RaiseServer(const QString& dataFolder, std::function<void()> raise, QObject* parent = nullptr);
    bool Listening() const;

private:
    QLocalServer* server_ = nullptr;
    std::function<void()> raise_;
};

// Asks the window holding `dataFolder` to raise itself; true when one took the
// request. Waits at most about a second.
bool AskRunningWindowToRaise(const QString& dataFolder);

}  // namespace mirelk
