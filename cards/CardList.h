#pragma once

// A singly linked list of card numbers with zero-based positions. Hands are
// filled through InsertSorted and so stay in ascending order. A position out
// of range throws std::out_of_range before anything changes.
class CCardList {
public:
    CCardList() = default;
    ~CCardList();
    CCardList(const CCardList&) = delete;
    CCardList& operator=(const CCardList&) = delete;

    void RemoveAll();
    void Append(int value);
    // A negative position yields the first value.
    int GetAt(int position) const;
    // position == count appends.
    void InsertAt(int value, int position);
    // In front of any equal values already present.
    void InsertSorted(int value);
    void RemoveAt(int position);
    // GetAt and RemoveAt in one walk.
    int TakeAt(int position);
    // -1 when absent.
    int IndexOf(int value) const;
    int GetCount() const { return m_count; }

    // Calls visit(value) from the first node on, while it returns true;
    // one walk where GetAt in a loop would take one walk per position.
    template <typename Visit>
    void ForEachWhile(Visit visit) const
    {
        for (const Node* node = m_head; node != nullptr; node = node->next) {
            if (!visit(node->value))
                return;
        }
    }
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        ForEachWhile([&](int value) {
            visit(value);
            return true;
        });
    }

private:
    struct Node {
        int value;
        Node* next;
    };

    Node* m_head = nullptr;
    Node* m_tail = nullptr;   // piles append and read their top all the time
    Node* m_spare = nullptr;  // freed nodes kept for reuse: cards move all the time

    Node* NewNode(int value, Node* next);
    void FreeNode(Node* node);
    int m_count = 0;
};
