#pragma once

#include <QString>
#include <functional>

// Runs save in a child process whose files may not grow beyond limit bytes,
// as on a full disk, and returns the text save returned. SIGXFSZ is ignored
// in the child, so that a write past the limit fails ("File too large")
// instead of ending the process.
QString underFileSizeLimit(long limit, const std::function<QString()>& save);
