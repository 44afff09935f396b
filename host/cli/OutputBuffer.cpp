/*
 * Holds output text until Flush writes it out, flushes the stream and empties the buffer.
 */
#include "OutputBuffer.h"

#include "Console.h"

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
