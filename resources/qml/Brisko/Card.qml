// The white card that groups a page's content.
Slab {
    radius: Theme.cardRadius
}
