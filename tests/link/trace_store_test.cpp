// The window's kept traces: the newest are kept, the oldest removed.

#include "link/trace_store.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace skarvion;

TEST(TraceStore, KeepsTheNewestTracesAndRemovesTheOldest) {
    QTemporaryDir dir;
    TraceStore store(dir.filePath("traces")); // made when first needed
    QStringList paths;
    for (int i = 0; i < TraceStore::Kept + 3; ++i)
        paths << store.keep("trace " + std::to_string(i) + "\n", i % 2 ? "read" : "write");

    const QStringList kept = store.files();
    ASSERT_EQ(kept.size(), TraceStore::Kept);
    // The last i is Kept + 2, which is even, so its trace is a write; the expected text "trace 22"
    // holds only when Kept is 20.
    EXPECT_EQ(kept, paths.mid(3)) << "the first three went, the order is kept";
    QFile last(kept.last());
    ASSERT_TRUE(last.open(QIODevice::ReadOnly));
    EXPECT_EQ(last.readAll(), QByteArray("trace 22\n"));
    EXPECT_TRUE(kept.last().endsWith("-write.trace.txt"));
}

TEST(TraceStore, AFolderThatCannotBeMadeKeepsNothing) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A plain file already sits at "file", so the folder "file/traces" cannot be created.
    TraceStore store(dir.filePath("file/traces"));
    // When the folder cannot be made, keep writes nothing and returns an empty path.
    EXPECT_TRUE(store.keep("x", "read").isEmpty());
}
