#pragma once
// How a download ended.

namespace mirelk {

enum class DownloadOutcome {
    Downloaded,     // the whole body is in place
    ConnectFailed,  // the address cannot be opened, the server answered with an
                    // error status, the transfer broke off, timed out or was cancelled
    CreateFailed,   // the local file cannot be created or written
};

}  // namespace mirelk
