import QtQuick

// Running text that wraps at its width.
Label {
    color: Theme.textSecondary
    wrapMode: Text.Wrap
    // Inter's own line is 1.21 em, which makes this 1.4 em.
    lineHeight: 1.157
    verticalAlignment: Text.AlignTop
}
