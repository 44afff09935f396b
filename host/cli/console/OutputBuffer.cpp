/*
 * Reserves a quarter block extra, as Commit flushes only once a block is reached.
 */
#include "host/cli/console/OutputBuffer.h"

#include "host/cli/console/Console.h"

COutputBuffer::COutputBuffer()
{
    m_text.reserve(kBlockSize + kBlockSize / 4);
}

void COutputBuffer::Flush()
{
    Console::WriteOut(m_text);
    Console::FlushOut();
    m_text.clear();
}
