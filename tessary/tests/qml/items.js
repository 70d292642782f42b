.pragma library

// Every object under `root` (items, popups, delegates) whose objectName is `name`, in tree order.
function findAll(root, name) {
    const found = [];
    const visit = item => {
        if (item.objectName === name)
            found.push(item);
        const children = Array.from(item.data ?? item.children ?? []);
        // A card's menu is made when first opened, and hangs on the card's `rowMenu`.
        if (item.rowMenu)
            children.push(item.rowMenu);
        for (let i = 0; i < children.length; ++i)
            visit(children[i]);
    };
    visit(root);
    return found;
}

function find(root, name) {
    const all = findAll(root, name);
    return all.length > 0 ? all[0] : null;
}

// The cards on show, as { title, labels, values } in order.
function cards(root) {
    return findAll(root, "sectionCard").filter(card => card.visible).map(card => ({
        kind: card.kind,
        title: find(card, "sectionTitle").text,
        labels: findAll(card, "rowLabel").map(label => label.text),
        values: findAll(card, "rowValue").map(value => value.text)
    }));
}
