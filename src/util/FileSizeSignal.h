#pragma once

// A write past the file size limit (ulimit -f) sends SIGXFSZ, whose default ends the
// program and loses the edit being saved. Ignored, the write fails with EFBIG instead
// and the save reports "Unable to write to …" as for a full disk. Call it once at
// the start of every program that saves bills.
void IgnoreFileSizeSignal();
