/*
 * Runs seeded random sequences of adds, edits, removals, deletions and factory swaps against a
 * shown tree browser, and checks after every step that the rows mirror the properties. StressWorld
 * owns the managers, the window, the browser and the factories. step() picks one action, and
 * value-change listeners may destroy more from inside the signal, one level deep because of
 * m_reacting. m_alive follows propertyDestroyed and is the model that mirrorError compares
 * against. OwnerLineEditFactory tags each line edit with its property's id, so checkOwner catches
 * text landing on the wrong property.
 */
#include "tst_propertybrowser.h"

#include "qteditorfactory.h"
#include "qtpropertybrowser.h"
#include "qtpropertymanager.h"
#include "qttreepropertybrowser.h"
#include "treetesthelpers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

using namespace TreeTest;

namespace {

// Text properties whose storage is handed out again as soon as it is freed, most recent first, so that a new
// property often takes the address of one just destroyed (the sanitizer would otherwise never reuse it).
class PooledProperty : public QtProperty
{
public:
    explicit PooledProperty(QtAbstractPropertyManager *manager)
        : QtProperty(manager)
    {
    }
    // Reuses the most recently freed block first. For example, after p3 and then p4 are deleted,
    // the next property gets p4's block and the one after gets p3's.
    static void *operator new(std::size_t size)
    {
        Q_ASSERT(size <= blockSize);
        if (!freeBlocks().empty()) {
            void *block = freeBlocks().back();
            freeBlocks().pop_back();
            return block;
        }
        // The block is an array of std::max_align_t holding blockSize bytes, for example 16
        // elements where that type is 16 bytes; blocks() keeps every block until exit.
        blocks().emplace_back(new std::max_align_t[blockSize / sizeof(std::max_align_t)]);
        return blocks().back().get();
    }
    // Only queues the block for reuse; nothing is ever handed back to the heap.
    static void operator delete(void *block) { freeBlocks().push_back(block); }

private:
    static constexpr std::size_t blockSize = 256;
    // A function-local static is built on first use, so the pool exists whenever a property is
    // first allocated.
    static std::vector<std::unique_ptr<std::max_align_t[]>> &blocks()
    {
        static std::vector<std::unique_ptr<std::max_align_t[]>> all;
        return all;
    }
    static std::vector<void *> &freeBlocks()
    {
        static std::vector<void *> free;
        return free;
    }
};

class PooledStringManager : public QtStringPropertyManager
{
protected:
    QtProperty *createProperty() override { return new PooledProperty(this); }
};

// One random sequence: a shown browser, managers of four kinds, replaceable factories, and listeners that
// delete, remove or clear whatever they like when a value changes.
class StressWorld : public QObject
{
public:
    explicit StressWorld(quint32 seed)
        : m_random(seed)
    {
        // propertyDestroyed keeps m_alive exact however a property dies, including through a
        // parent's or a listener's deletion.
        for (QtAbstractPropertyManager *manager : managers())
            connect(manager, &QtAbstractPropertyManager::propertyDestroyed, this,
                [this](QtProperty *property) { m_alive.removeOne(property); });
        connect(&m_ints, &QtIntPropertyManager::valueChanged, this, [this](QtProperty *p) { react(p); });
        connect(&m_bools, &QtBoolPropertyManager::valueChanged, this, [this](QtProperty *p) { react(p); });
        // Text changes are checked for their owner before the reaction can destroy anything.
        connect(&m_strings, &QtStringPropertyManager::valueChanged, this, [this](QtProperty *p, const QString &v) {
            checkOwner(p, v);
            react(p);
        });
        m_window = new QWidget;
        auto *layout = new QVBoxLayout(m_window);
        m_elsewhere = new QLineEdit(m_window);
        m_browser = new QtTreePropertyBrowser(m_window);
        layout->addWidget(m_elsewhere);
        layout->addWidget(m_browser);
        m_window->resize(300, 600);
        m_window->show();
        m_window->activateWindow();
        // Binds one factory for each of the three kinds that have editors.
        for (int kind = 0; kind < 3; ++kind)
            bindNewFactory(kind);
    }

    // The window, and the browser with it, goes first, then every factory still owned.
    // Disconnecting before clear() stops react() and m_alive updates from running while the world
    // is being torn down.
    ~StressWorld() override
    {
        delete m_window;
        qDeleteAll(m_factories);
        for (QtAbstractPropertyManager *manager : managers()) {
            disconnect(manager, nullptr, this, nullptr);
            manager->clear();
        }
    }

    // The first failure seen; later steps do not overwrite it.
    QString error;

    void step()
    {
        // Nineteen outcomes weight the actions: adds 4, opens 3, typing 3, destroys 3 (13 to 15
        // fall to default), and 1 each for commit, enable toggle, rebind, deferred flush, event
        // loop and focus move.
        switch (m_random.bounded(19)) {
        case 0:
        case 1:
        case 2:
        case 3:
            addProperty();
            break;
        case 4:
        case 5:
        case 16:
            openEditor();
            break;
        case 6:
        case 7:
        case 8:
            typeIntoEditor();
            break;
        case 9:
            commitEditor();
            break;
        case 10:
            if (QtProperty *p = randomProperty())
                p->setEnabled(!p->isEnabled());
            break;
        case 11: {
            // A kind left without a factory gets one first.
            int kind = m_random.bounded(3);
            for (int k = 0; k < 3; ++k) {
                if (!m_bound[k])
                    kind = k;
            }
            bindNewFactory(kind);
            break;
        }
        case 12:
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        case 17:
            // The event loop runs, as it does between the user's actions.
            QCoreApplication::processEvents();
            break;
        case 18:
            // The focus moves on: an open editor loses it.
            if (m_random.bounded(2))
                m_elsewhere->setFocus();
            else
                treeOf(*m_browser)->setFocus();
            QCoreApplication::processEvents();
            break;
        default:
            destroySomething(m_editedProperty);
            break;
        }
        // Checked after every action.
        if (error.isEmpty())
            error = mirrorError();
    }

private:
    QList<QtAbstractPropertyManager *> managers() { return { &m_groups, &m_ints, &m_strings, &m_bools }; }

    // Null when no property is alive.
    QtProperty *randomProperty() { return m_alive.isEmpty() ? nullptr : m_alive.at(m_random.bounded(m_alive.size())); }

    QList<QtBrowserItem *> shownItems() const
    {
        // Breadth-first: children are appended while the loop runs, so the bound grows until every
        // row is listed.
        QList<QtBrowserItem *> items = m_browser->topLevelItems();
        for (int i = 0; i < items.size(); ++i)
            items += items.at(i)->children();
        return items;
    }

    void addProperty()
    {
        QtAbstractPropertyManager *manager = managers().at(m_random.bounded(4));
        // The counter keeps names and ids unique even when a pooled property takes an old address.
        QtProperty *property = manager->addProperty(QStringLiteral("p%1").arg(++m_lastId));
        property->setPropertyId(QString::number(m_lastId));
        m_alive.append(property);
        QList<QtProperty *> groups;
        for (QtProperty *p : qAsConst(m_alive)) {
            if (p->propertyManager() == &m_groups && p != property)
                groups.append(p);
        }
        // Two times in three a new property goes under a random live group; otherwise it is added
        // at top level.
        if (!groups.isEmpty() && m_random.bounded(3) > 0)
            groups.at(m_random.bounded(groups.size()))->addSubProperty(property);
        else
            m_browser->addProperty(property);
    }

    void openEditor()
    {
        QList<QtBrowserItem *> items = shownItems();
        // Only properties with values can have editors; groups are left out.
        items.erase(std::remove_if(
                        items.begin(), items.end(), [](QtBrowserItem *item) { return !item->property()->hasValue(); }),
            items.end());
        if (items.isEmpty())
            return;
        QtBrowserItem *chosen = items.at(m_random.bounded(items.size()));
        // Opening closes the editor open before, whose listeners may remove the chosen row.
        m_editedProperty = chosen->property();
        m_browser->editItem(chosen);
        // The open editor is taken to be a visible direct child of the viewport. If none is
        // visible, m_editor keeps the previous one.
        const QList<QWidget *> editors
            = treeOf(*m_browser)->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *editor : editors) {
            if (!editor->isHidden())
                m_editor = editor;
        }
    }

    // Types into the editor opened last, even when its row has gone meanwhile.
    void typeIntoEditor()
    {
        if (!m_editor)
            return;
        if (auto *spinBox = qobject_cast<QSpinBox *>(m_editor)) {
            // Ctrl+A so the number replaces the spin box's text.
            QTest::keyClick(spinBox, Qt::Key_A, Qt::ControlModifier);
            // A number from 1 to 98.
            QTest::keyClicks(spinBox, QString::number(m_random.bounded(1, 99)));
        } else if (auto *lineEdit = qobject_cast<QLineEdit *>(m_editor)) {
            // Each text names the property the editor was opened for.
            const QString owner = m_editor->property("owner").toString();
            lineEdit->clear();
            QTest::keyClicks(lineEdit, owner + ":x");
        } else if (auto *checkBox = qobject_cast<QCheckBox *>(m_editor)) {
            checkBox->click();
        }
    }

    void commitEditor()
    {
        if (!m_editor)
            return;
        // Commits either by Return or by taking the focus away.
        if (m_random.bounded(2))
            QTest::keyClick(m_editor, Qt::Key_Return);
        else
            treeOf(*m_browser)->setFocus();
    }

    void bindNewFactory(int kind)
    {
        if (kind == 0) {
            auto *factory = new QtSpinBoxFactory;
            m_browser->setFactoryForManager(&m_ints, factory);
            // Every factory stays in m_factories so that the destructor deletes those not deleted
            // by a step.
            m_factories.append(factory);
            m_bound[0] = factory;
        } else if (kind == 1) {
            auto *factory = new OwnerLineEditFactory;
            m_browser->setFactoryForManager(static_cast<QtStringPropertyManager *>(&m_strings), factory);
            m_factories.append(factory);
            m_bound[1] = factory;
        } else {
            auto *factory = new QtCheckBoxFactory;
            m_browser->setFactoryForManager(&m_bools, factory);
            m_factories.append(factory);
            m_bound[2] = factory;
        }
    }

    // Index into m_bound, or -1 for groups, which have no factory.
    int kindOf(const QtProperty *property) const
    {
        const QtAbstractPropertyManager *manager = property->propertyManager();
        return manager == &m_ints ? 0 : manager == &m_strings ? 1 : manager == &m_bools ? 2 : -1;
    }

    // Linear scan; addProperty gives each property at most one parent.
    QtProperty *parentOf(QtProperty *property) const
    {
        for (QtProperty *candidate : m_alive) {
            if (candidate->subProperties().contains(property))
                return candidate;
        }
        return nullptr;
    }

    // Removes or destroys something, mostly around target (the property edited or just changed).
    void destroySomething(QtProperty *target)
    {
        // m_editedProperty may already be destroyed, so it is only compared against m_alive. Even
        // when alive it is swapped for a random property one time in four.
        if (!m_alive.contains(target) || m_random.bounded(4) == 0)
            target = randomProperty();
        if (!target)
            return;
        // Ten outcomes: delete target 2, clear 1, remove its top row 1, detach from parent 1,
        // delete parent 2, delete its factory 2, disable 1.
        switch (m_random.bounded(10)) {
        case 0:
        case 1:
            delete target;
            break;
        case 2:
            m_browser->clear();
            break;
        case 3: {
            QtProperty *top = target;
            // Climbs to the top ancestor, the only one added to the browser itself.
            while (QtProperty *parent = parentOf(top))
                top = parent;
            m_browser->removeProperty(top);
            break;
        }
        case 4:
            if (QtProperty *parent = parentOf(target))
                parent->removeSubProperty(target);
            break;
        case 5:
        case 6:
            // Deleting null is a no-op when the target has no parent.
            delete parentOf(target);
            break;
        case 7:
        case 8: {
            const int kind = kindOf(target);
            if (kind >= 0 && m_bound[kind]) {
                // Taken out of m_factories first so the destructor does not delete it again;
                // m_bound's QPointer becomes null, and the next rebind picks that kind.
                m_factories.removeOne(m_bound[kind]);
                delete m_bound[kind];
            }
            break;
        }
        default:
            target->setEnabled(false);
            break;
        }
    }

    void react(QtProperty *changed)
    {
        // Reacts to half the changes, never re-entering: a destruction started here may close an
        // editor that commits and emits another change, which is ignored while m_reacting is set.
        if (m_reacting || m_random.bounded(2) != 0)
            return;
        m_reacting = true;
        destroySomething(changed);
        m_reacting = false;
    }

    void checkOwner(QtProperty *property, const QString &value)
    {
        // Typed text looks like "7:x" for the property with id 7; values without ':' are skipped,
        // such as the empty text left by clear().
        const QString owner = value.section(QLatin1Char(':'), 0, 0);
        if (value.contains(QLatin1Char(':')) && owner != property->propertyId() && error.isEmpty())
            error = QStringLiteral("text typed for property %1 went to property %2").arg(owner, property->propertyId());
    }

    // The rows on show mirror the model: same properties, same order, all alive.
    QString mirrorError() const
    {
        QTreeWidget *tree = treeOf(*m_browser);
        const QList<QtBrowserItem *> top = m_browser->topLevelItems();
        // Counts first, so the row-by-row walk below never indexes past the tree.
        if (tree->topLevelItemCount() != top.size())
            return QStringLiteral("%1 top rows for %2 items").arg(tree->topLevelItemCount()).arg(top.size());
        for (int i = 0; i < top.size(); ++i) {
            const QString itemError = mirrorError(top.at(i), tree->topLevelItem(i));
            if (!itemError.isEmpty())
                return itemError;
        }
        return QString();
    }

    // Checks one item: its property is alive and named on the row, and its children match the
    // sub-properties in order and in number, then recurses.
    QString mirrorError(QtBrowserItem *item, QTreeWidgetItem *row) const
    {
        QtProperty *property = item->property();
        if (!m_alive.contains(property))
            return QStringLiteral("a destroyed property is on show");
        if (row->text(0) != property->propertyName())
            return QStringLiteral("row %1 shows %2").arg(row->text(0), property->propertyName());
        const QList<QtBrowserItem *> children = item->children();
        QList<QtProperty *> shown;
        for (QtBrowserItem *child : children)
            shown.append(child->property());
        if (shown != property->subProperties() || row->childCount() != children.size())
            return QStringLiteral("the rows below %1 differ from its sub-properties").arg(property->propertyName());
        for (int i = 0; i < children.size(); ++i) {
            const QString childError = mirrorError(children.at(i), row->child(i));
            if (!childError.isEmpty())
                return childError;
        }
        return QString();
    }

    // Marks each line edit with the property it was opened for.
    class OwnerLineEditFactory : public QtLineEditFactory
    {
    protected:
        QWidget *createEditor(QtStringPropertyManager *manager, QtProperty *property, QWidget *parent) override
        {
            QWidget *editor = QtLineEditFactory::createEditor(manager, property, parent);
            // Stamps the editor with the id the typed text must carry.
            editor->setProperty("owner", property->propertyId());
            return editor;
        }
    };

    QRandomGenerator m_random;
    QtGroupPropertyManager m_groups;
    QtIntPropertyManager m_ints;
    PooledStringManager m_strings;
    QtBoolPropertyManager m_bools;
    QWidget *m_window = nullptr;
    QLineEdit *m_elsewhere = nullptr;
    QtTreePropertyBrowser *m_browser = nullptr;
    QList<QtAbstractEditorFactoryBase *> m_factories;
    // The current factory per kind, null once deleted.
    QPointer<QtAbstractEditorFactoryBase> m_bound[3];
    // May point at a destroyed property; it is only ever compared.
    QtProperty *m_editedProperty = nullptr;
    QList<QtProperty *> m_alive;
    // A QPointer, so typing stops once the editor is deleted.
    QPointer<QWidget> m_editor;
    int m_lastId = 0;
    bool m_reacting = false;
};

} // namespace

// Forty seeds of 160 steps each, with a fresh world for every seed.
void TestPropertyBrowser::randomSequencesKeepBrowserWhole()
{
    // Fixed seeds: a failure names the sequence and step that shows it again.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        StressWorld world(seed);
        for (int step = 0; step < 160; ++step) {
            world.step();
            QVERIFY2(world.error.isEmpty(),
                qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(step).arg(world.error)));
        }
    }
    // Delivers deletions the last world left posted before the next test runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
