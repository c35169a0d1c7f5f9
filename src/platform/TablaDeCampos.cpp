/*
 * Turns a list of field definitions into labelled controls on a grid, then reads, writes and
 * checks those controls by field name. The constructor fills one vector of controls and one of
 * labels, both parallel to the definitions, so an index found in one serves the others. Lookups by
 * name feed the value functions, which pick the accessor from the control's actual class. Lookups
 * by widget feed the checks, and the run over the whole table takes them in tab order.
 */
#include "TablaDeCampos.h"

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "ListaOpciones.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <numeric>

namespace Campos {

namespace {

// The integer digits and the decimals of a number pattern ("#####0.00": 6 and 2).
std::pair<int, int> digitosDe(const QString &patron)
{
    const qsizetype punto = patron.indexOf(QLatin1Char('.'));
    const QString enteros = punto < 0 ? patron : patron.left(punto);
    const QString decimales = punto < 0 ? QString() : patron.mid(punto + 1);
    const auto cuento = [](const QString &t) {
        // Only "#" and "0" count, so separators add nothing: "#,##0.00" gives 4 and 2, and "###0",
        // with no point, gives 4 and 0.
        return int(t.count(QLatin1Char('#')) + t.count(QLatin1Char('0')));
    };
    return {cuento(enteros), cuento(decimales)};
}

QWidget *creo(const Campo &c, QWidget *ventana)
{
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Clave: {
        auto *e = new EditTexto(ventana);
        if (c.tipo == Tipo::Clave)
            e->setEchoMode(QLineEdit::Password);
        if (!c.mascara.isEmpty())
            e->setInputMask(c.mascara);
        if (c.largo > 0)
            e->setMaxLength(c.largo);
        return e;
    }
    case Tipo::Numero:
    case Tipo::Moneda: {
        EditNumero *e = c.tipo == Tipo::Moneda ? new EditMoneda(ventana) : new EditNumero(ventana);
        // Without a pattern the control keeps the digit settings it was built with.
        if (!c.mascara.isEmpty()) {
            const auto [enteros, decimales] = digitosDe(c.mascara);
            e->setFmtIntDigits(enteros);
            e->setFmtDecDigits(decimales);
        }
        return e;
    }
    case Tipo::Fecha:
        return new EditFecha(ventana);
    case Tipo::Combo: {
        auto *combo = new ComboMultiColumna(ventana);
        combo->ConfiguroColumnas(QStringLiteral(";"), 0, false, 2);
        return combo;
    }
    case Tipo::Giro:
        return new QSpinBox(ventana);
    case Tipo::Opciones:
        return new ListaOpciones(ventana);
    case Tipo::Casilla:
        return new QCheckBox(c.etiqueta, ventana);
    }
    // Reached only when tipo holds a value outside the enumerators, since each case above returns.
    return new EditTexto(ventana);
}

} // namespace

// The loop reads m_campos, not the parameter, which has already been moved from. The grid is
// created without a parent; the layout that the caller adds it to takes ownership.
Tabla::Tabla(QWidget *ventana, std::vector<Campo> campos)
    : m_campos(std::move(campos)), m_disposicion(new QGridLayout)
{
    int fila = 0;
    for (const Campo &c : m_campos) {
        QWidget *control = creo(c, ventana);
        control->setObjectName(c.nombre);
        QLabel *etiqueta = nullptr;
        if (!c.etiqueta.isEmpty() && c.tipo != Tipo::Casilla) {
            etiqueta = new QLabel(c.etiqueta, ventana);
            etiqueta->setObjectName(QStringLiteral("LBL") + c.nombre);
            etiqueta->setBuddy(control);
            m_disposicion->addWidget(etiqueta, fila, 0);
        }
        // The row advances here, after the label has used it, so label and field share it.
        m_disposicion->addWidget(control, fila++, 1);
        m_controles.push_back(control);
        // A null is stored for a field without a label, which keeps the indexes of the three
        // vectors aligned.
        m_etiquetas.push_back(etiqueta);
    }
    m_disposicion->setColumnStretch(1, 1);
    const QList<QWidget *> orden = OrdenDeTabulacion();
    // Links neighbours pair by pair: A, B, C gives (A, B) and then (B, C). With fewer than two
    // fields nothing is linked.
    for (qsizetype i = 1; i < orden.size(); ++i)
        QWidget::setTabOrder(orden.at(i - 1), orden.at(i));
}

QWidget *Tabla::Control(const QString &nombre) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nombre == nombre)
            return m_controles[i];
    return nullptr;
}

// A null answer means either an unknown name or a field that has no label.
QLabel *Tabla::Etiqueta(const QString &nombre) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nombre == nombre)
            return m_etiquetas[i];
    return nullptr;
}

// Climbs from the widget through its parents, so the line edit inside a spin box still leads to
// its field. The pointer refers into m_campos and is good only while the table lives.
const Campo *Tabla::Definicion(const QWidget *control) const
{
    for (const QWidget *w = control; w != nullptr; w = w->parentWidget())
        for (std::size_t i = 0; i < m_controles.size(); ++i)
            if (m_controles[i] == w)
                return &m_campos[i];
    return nullptr;
}

QList<QWidget *> Tabla::OrdenDeTabulacion() const
{
    // Indices are sorted rather than the fields themselves, because moving the fields would break
    // the match with the control and label vectors.
    std::vector<std::size_t> indices(m_campos.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Fields without a place keep the table's order, after those that have one.
    std::stable_sort(indices.begin(), indices.end(), [this](std::size_t a, std::size_t b) {
        // Zero or less sorts last: places 0, 2, 0, 1 give the indices 3, 1, 0, 2.
        const int oa = m_campos[a].orden > 0 ? m_campos[a].orden : INT_MAX;
        const int ob = m_campos[b].orden > 0 ? m_campos[b].orden : INT_MAX;
        return oa < ob;
    });
    QList<QWidget *> orden;
    for (std::size_t i : indices)
        orden.append(m_controles[i]);
    return orden;
}

// The specific editors are tried before QLineEdit, so one that derives from it answers with its
// typed value and not its text. An unknown name gives a null control, every cast fails and the
// result is an invalid QVariant.
QVariant Tabla::Valor(const QString &nombre) const
{
    QWidget *w = Control(nombre);
    if (auto *n = qobject_cast<EditNumero *>(w))
        return n->Valor();
    if (auto *f = qobject_cast<EditFecha *>(w))
        return f->Valor();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    if (auto *c = qobject_cast<ComboMultiColumna *>(w))
        return c->Valor();
    if (auto *g = qobject_cast<QSpinBox *>(w))
        return g->value();
    if (auto *o = qobject_cast<ListaOpciones *>(w))
        return o->ListIndex();
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked();
    return {};
}

// Keeps the same order of casts as Valor, and does nothing for an unknown name. A null value
// clears the choice in a ListaOpciones (-1) instead of choosing option 0.
void Tabla::setValor(const QString &nombre, const QVariant &valor)
{
    QWidget *w = Control(nombre);
    if (auto *n = qobject_cast<EditNumero *>(w))
        n->setValor(valor.toDouble());
    else if (auto *f = qobject_cast<EditFecha *>(w))
        f->setValor(valor.toDate());
    else if (auto *t = qobject_cast<QLineEdit *>(w))
        t->setText(valor.toString());
    else if (auto *c = qobject_cast<ComboMultiColumna *>(w))
        c->setValor(valor.toString());
    else if (auto *g = qobject_cast<QSpinBox *>(w))
        g->setValue(valor.toInt());
    else if (auto *o = qobject_cast<ListaOpciones *>(w))
        o->setListIndex(valor.isNull() ? -1 : valor.toInt());
    else if (auto *b = qobject_cast<QCheckBox *>(w))
        b->setChecked(valor.toBool());
}

bool Tabla::Controlo(QWidget *control) const
{
    const Campo *c = Definicion(control);
    if (c == nullptr || !c->control)
        return true;
    // The check receives the field's own control, even when a widget inside it was passed in.
    return c->control(*Control(c->nombre));
}

// Stops at the first failure, so the checks of later fields do not run.
QWidget *Tabla::Controlo() const
{
    for (QWidget *w : OrdenDeTabulacion())
        if (!Controlo(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return w;
        }
    return nullptr;
}

} // namespace Campos
