#include "cards/CardList.h"

#include <stdexcept>
#include <string>

CCardList::~CCardList()
{
    RemoveAll();
    while (m_spare != nullptr) {
        Node* node = m_spare;
        m_spare = node->next;
        delete node;
    }
}

CCardList::Node* CCardList::NewNode(int value, Node* next)
{
    if (m_spare == nullptr)
        return new Node{value, next};
    Node* node = m_spare;
    m_spare = node->next;
    *node = {value, next};
    return node;
}

void CCardList::FreeNode(Node* node)
{
    node->next = m_spare;
    m_spare = node;
}

void CCardList::RemoveAll()
{
    while (m_head != nullptr) {
        Node* node = m_head;
        m_head = node->next;
        FreeNode(node);
    }
    m_tail = nullptr;
    m_count = 0;
}

void CCardList::Append(int value)
{
    Node* node = NewNode(value, nullptr);
    if (m_head == nullptr)
        m_head = node;
    else
        m_tail->next = node;
    m_tail = node;
    ++m_count;
}

int CCardList::GetAt(int position) const
{
    if (m_head == nullptr)
        throw std::out_of_range("GetAt on an empty card list");
    if (position == m_count - 1)
        return m_tail->value;
    const Node* node = m_head;
    for (int step = 0; step < position; ++step) {
        node = node->next;
        if (node == nullptr)
            throw std::out_of_range("GetAt position " + std::to_string(position) + " beyond the list");
    }
    return node->value;
}

void CCardList::InsertAt(int value, int position)
{
    if (position > m_count)
        throw std::out_of_range("InsertAt position " + std::to_string(position) + " beyond the list");
    if (m_head == nullptr) {
        Append(value);
        return;
    }
    Node* inserted;
    if (position <= 0) {
        inserted = m_head = NewNode(value, m_head);
    } else {
        Node* before = m_head;
        for (int step = 1; step < position; ++step)
            before = before->next;
        inserted = before->next = NewNode(value, before->next);
    }
    if (inserted->next == nullptr)
        m_tail = inserted;
    ++m_count;
}

void CCardList::InsertSorted(int value)
{
    int position = 0;
    for (const Node* node = m_head; node != nullptr && node->value < value; node = node->next)
        ++position;
    InsertAt(value, position);
}

void CCardList::RemoveAt(int position)
{
    if (position >= m_count || m_count == 0)
        throw std::out_of_range("RemoveAt position " + std::to_string(position) + " beyond the list");
    Node* before = nullptr;
    Node* removed;
    if (position <= 0) {
        removed = m_head;
        m_head = removed->next;
    } else {
        before = m_head;
        for (int step = 1; step < position; ++step)
            before = before->next;
        removed = before->next;
        before->next = removed->next;
    }
    if (removed == m_tail)
        m_tail = before;
    FreeNode(removed);
    --m_count;
    if (m_count == 0)
        m_head = m_tail = nullptr;
}

int CCardList::TakeAt(int position)
{
    if (position >= m_count || m_count == 0)
        throw std::out_of_range("TakeAt position " + std::to_string(position) + " beyond the list");
    if (position <= 0) {
        int value = m_head->value;
        RemoveAt(0);
        return value;
    }
    Node* before = m_head;
    for (int step = 1; step < position; ++step)
        before = before->next;
    Node* removed = before->next;
    int value = removed->value;
    before->next = removed->next;
    if (removed == m_tail)
        m_tail = before;
    FreeNode(removed);
    --m_count;
    return value;
}

int CCardList::IndexOf(int value) const
{
    int position = 0;
    for (const Node* node = m_head; node != nullptr; node = node->next, ++position) {
        if (node->value == value)
            return position;
    }
    return -1;
}
