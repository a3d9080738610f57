#pragma once
// Runs archive code against bytes in memory.

#include "framework/archive.h"

#include <QByteArray>

#include <functional>

// The bytes that the write produced, after the archive was closed.
QByteArray StoreToBytes(const std::function<void(CArchive&)>& write);
// Runs the read on a loading archive over a copy of the bytes; TRUE when it consumed all of them.
// Exceptions of the read pass through.
bool LoadFromBytes(const QByteArray& bytes, const std::function<void(CArchive&)>& read);
