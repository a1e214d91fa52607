#pragma once
// A catalogue of control descriptors in the order they were added. The first 256 live inside the
// object; a larger catalogue moves to the heap and doubles its room whenever it is full. An index
// outside the catalogue gives the empty descriptor (key -1), which matches no control.

#include <QtCore/QObject>

#include <new>
#include <utility>

template <typename T>
class CRawModuleDescContainer : public QObject {
public:
    static constexpr int kInlineCount = 256;

    CRawModuleDescContainer() = default;
    CRawModuleDescContainer(const CRawModuleDescContainer &) = delete;
    CRawModuleDescContainer &operator=(const CRawModuleDescContainer &) = delete;
    ~CRawModuleDescContainer() override
    {
        for (int i = m_iCount - 1; i >= 0; --i)
            m_pDescs[i].~T();
        if (m_pDescs != inlineDescs())
            ::operator delete(static_cast<void *>(m_pDescs));
    }

    int GetCount() const { return m_iCount; }
    const T &GetDesc(int index) const { return index >= 0 && index < m_iCount ? m_pDescs[index] : m_Empty; }
    // The first descriptor whose key is key; null when there is none.
    const T *FindDesc(int key) const
    {
        for (int i = 0; i < m_iCount; ++i)
            if (m_pDescs[i].iKey == key)
                return &m_pDescs[i];
        return nullptr;
    }
    void AddDesc(const T &desc)
    {
        if (m_iCount == m_iCapacity) {
            T copy(desc); // desc may live in the storage that moves
            grow();
            new (&m_pDescs[m_iCount]) T(std::move(copy));
        } else {
            new (&m_pDescs[m_iCount]) T(desc);
        }
        ++m_iCount;
    }

private:
    T *inlineDescs() { return reinterpret_cast<T *>(m_Inline); }
    void grow()
    {
        const int capacity = m_iCapacity * 2;
        T *descs = static_cast<T *>(::operator new(sizeof(T) * size_t(capacity)));
        for (int i = 0; i < m_iCount; ++i) {
            new (&descs[i]) T(std::move(m_pDescs[i]));
            m_pDescs[i].~T();
        }
        if (m_pDescs != inlineDescs())
            ::operator delete(static_cast<void *>(m_pDescs));
        m_pDescs = descs;
        m_iCapacity = capacity;
    }

    alignas(T) unsigned char m_Inline[sizeof(T) * kInlineCount];
    T *m_pDescs = inlineDescs();
    int m_iCount = 0;
    int m_iCapacity = kInlineCount;
    T m_Empty;
};
