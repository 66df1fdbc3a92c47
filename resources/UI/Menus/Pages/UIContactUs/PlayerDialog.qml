ChatBubble { mine: true }
