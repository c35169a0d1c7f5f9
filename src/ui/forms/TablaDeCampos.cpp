#include "TablaDeCampos.h"

#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "RegistroBase.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesRedondeo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace Campos {

namespace {

// The integer digits and the decimals of a number pattern ("#####0.00": 6 and 2).
std::pair<int, int> digitosDe(const QString &patron)
{
    const qsizetype punto = patron.indexOf(QLatin1Char('.'));
    const QString enteros = punto < 0 ? patron : patron.left(punto);
    const QString decimales = punto < 0 ? QString() : patron.mid(punto + 1);
    const auto cuento = [](const QString &t) {
        return int(t.count(QLatin1Char('#')) + t.count(QLatin1Char('0')));
    };
    return {cuento(enteros), cuento(decimales)};
}

QString letrasDeCasilla(const Campo &c)
{
    return c.letras.isEmpty() ? QStringLiteral("SN") : c.letras;
}

QWidget *creo(const Campo &c, QWidget *ventana)
{
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Clave: {
        // A text over several rows holds several lines, Tab still moving on.
        if (c.tipo == Tipo::Texto && c.filas > 1) {
            auto *m = new QPlainTextEdit(ventana);
            m->setTabChangesFocus(true);
            return m;
        }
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
    case Tipo::Boton: {
        auto *boton = new QPushButton(c.etiqueta, ventana);
        // Enter belongs to the fields (their checks), never to a default button.
        boton->setAutoDefault(false);
        return boton;
    }
    case Tipo::Rotulo:
        return new QLabel(c.etiqueta, ventana);
    case Tipo::Propio:
        if (QWidget *propio = c.crear ? c.crear() : nullptr) {
            propio->setParent(ventana);
            return propio;
        }
        break;
    }
    return new EditTexto(ventana);
}

} // namespace

Tabla::Tabla(QWidget *ventana, std::vector<Campo> campos, QTabWidget *pestanias)
    : m_campos(std::move(campos)), m_disposicion(new QGridLayout), m_pestanias(pestanias)
{
    // Where the next pair goes on each page: the page's grid and its next free row, the frame
    // open there (with its grid) and the row of frames side by side it stands in, the row of
    // the last pair and the first column after its field, and the first row of the grid's
    // blocks with the rows each block has taken.
    struct Lugar
    {
        QGridLayout *pagina;
        int libre = 0;
        QGroupBox *marco = nullptr;
        QGridLayout *grilla = nullptr;
        QHBoxLayout *marcos = nullptr;
        int fila = -1;
        int siguiente = 0;
        int inicio = 0;
        std::map<int, int> bloques{};
    };
    // A block's columns: its label, its field and a button beside the field.
    constexpr int kColumnasDeBloque = 3;
    std::vector<std::pair<QString, Lugar>> lugares{{QString(), Lugar{m_disposicion}}};
    const auto lugarDe = [&](const QString &pestania) -> Lugar & {
        for (auto &[nombre, lugar] : lugares)
            if (nombre == pestania)
                return lugar;
        if (m_pestanias == nullptr) {
            m_pestanias = new QTabWidget(ventana);
            m_pestanias->setObjectName(QStringLiteral("TabCampos"));
            m_disposicion->addWidget(m_pestanias, 1000, 0, 1, -1);
        }
        auto *pagina = new QWidget;
        auto *vertical = new QVBoxLayout(pagina);
        auto *grilla = new QGridLayout;
        vertical->addLayout(grilla);
        m_pestanias->addTab(Desplazable(pagina), pestania);
        m_paginas.emplace_back(pestania, pagina);
        lugares.emplace_back(pestania, Lugar{grilla});
        return lugares.back().second;
    };
    // The grids of the frames that share a row, as tall as the tallest of them.
    std::vector<QGridLayout *> juntos;
    for (const Campo &c : m_campos) {
        Lugar &lugar = lugarDe(c.pestania);
        const QString abierto = lugar.marco != nullptr ? lugar.marco->title() : QString();
        if (lugar.grilla == nullptr || c.marco != abierto) {
            // Whatever follows goes below the rows every block of the page has taken.
            if (lugar.marco == nullptr)
                for (const auto &[bloque, filas] : lugar.bloques)
                    lugar.libre = qMax(lugar.libre, lugar.inicio + filas);
            QGroupBox *anterior = std::exchange(lugar.marco, nullptr);
            lugar.grilla = lugar.pagina;
            if (c.marco.isEmpty()) {
                lugar.marcos = nullptr;
            } else {
                lugar.marco = new QGroupBox(c.marco, ventana);
                lugar.marco->setObjectName(QStringLiteral("FRA") + c.nombre);
                lugar.grilla = new QGridLayout(lugar.marco);
                if (c.alLado && anterior != nullptr) {
                    // Beside the frame before it: the two (or more) share that frame's row.
                    if (lugar.marcos == nullptr) {
                        int fila = 0, columna = 0, filas = 0, columnas = 0;
                        lugar.pagina->getItemPosition(lugar.pagina->indexOf(anterior), &fila,
                                                      &columna, &filas, &columnas);
                        lugar.pagina->removeWidget(anterior);
                        lugar.marcos = new QHBoxLayout;
                        lugar.marcos->addWidget(anterior);
                        lugar.pagina->addLayout(lugar.marcos, fila, 0, 1, -1);
                        juntos.push_back(static_cast<QGridLayout *>(anterior->layout()));
                    }
                    lugar.marcos->addWidget(lugar.marco);
                    juntos.push_back(lugar.grilla);
                } else {
                    lugar.marcos = nullptr;
                    lugar.pagina->addWidget(lugar.marco, lugar.libre++, 0, 1, -1);
                }
                m_marcos.emplace_back(c.marco, lugar.marco);
            }
            lugar.inicio = lugar.marco != nullptr ? 0 : lugar.libre;
            lugar.bloques.clear();
            lugar.fila = -1;
        }
        // A button beside the field before it takes the one cell after that field; a caption
        // and a field so declared take one cell wherever they go.
        const bool enCelda = c.tipo == Tipo::Rotulo || c.enCelda ||
                             (c.tipo == Tipo::Boton && c.alLado && lugar.fila >= 0);
        const bool nuevaFila = !c.alLado || lugar.fila < 0;
        const int alto = nuevaFila ? qMax(1, c.filas) : 1;
        if (nuevaFila) {
            if (lugar.marco == nullptr && c.bloque == 0) {
                lugar.fila = lugar.libre;
                lugar.libre += alto;
            } else {
                lugar.fila = lugar.inicio + lugar.bloques[c.bloque];
                lugar.bloques[c.bloque] += alto;
            }
            lugar.siguiente = c.bloque * kColumnasDeBloque;
        }
        if (c.enColumna >= 0)
            lugar.siguiente = c.enColumna;
        // The label's cell (none for a field in a cell of its own), then the field's.
        const int columna = lugar.siguiente;
        const int campoEn = enCelda ? columna : columna + 1;
        const int ancho = qMax(1, c.celdas);
        lugar.siguiente = campoEn + ancho;
        QWidget *control = creo(c, ventana);
        control->setObjectName(c.nombre);
        QLabel *etiqueta = nullptr;
        const bool sinRotulo = c.tipo == Tipo::Casilla || c.tipo == Tipo::Boton ||
                               c.tipo == Tipo::Propio || c.tipo == Tipo::Rotulo;
        if (!c.etiqueta.isEmpty() && !sinRotulo && !enCelda) {
            etiqueta = new QLabel(c.etiqueta, ventana);
            etiqueta->setObjectName(QStringLiteral("LBL") + c.nombre);
            etiqueta->setBuddy(control);
            lugar.grilla->addWidget(etiqueta, lugar.fila, columna);
        }
        // The window's own control takes its label's cell too.
        if (c.tipo == Tipo::Propio && !enCelda)
            lugar.grilla->addWidget(control, lugar.fila, columna, alto, ancho + 1);
        else
            lugar.grilla->addWidget(control, lugar.fila, campoEn, alto, ancho);
        // The fields share the row's room, a field over several columns through its first, so
        // that a column it spans that holds only buttons stays as wide as they need; a button or
        // a caption in its cell is as wide as it needs.
        if (!enCelda || c.enCelda)
            lugar.grilla->setColumnStretch(campoEn, 1);
        m_controles.push_back(control);
        m_etiquetas.push_back(etiqueta);
    }
    // A frame beside a taller one keeps its fields at its top.
    for (QGridLayout *grilla : juntos)
        grilla->setRowStretch(grilla->rowCount(), 1);
    const QList<QWidget *> orden = OrdenDeTabulacion();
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

QLabel *Tabla::Etiqueta(const QString &nombre) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nombre == nombre)
            return m_etiquetas[i];
    return nullptr;
}

const Campo *Tabla::Definicion(const QWidget *control) const
{
    for (const QWidget *w = control; w != nullptr; w = w->parentWidget())
        for (std::size_t i = 0; i < m_controles.size(); ++i)
            if (m_controles[i] == w)
                return &m_campos[i];
    return nullptr;
}

QWidget *Tabla::Pagina(const QString &pestania) const
{
    for (const auto &[nombre, pagina] : m_paginas)
        if (nombre == pestania)
            return pagina;
    return nullptr;
}

QGroupBox *Tabla::Marco(const QString &marco) const
{
    for (const auto &[nombre, caja] : m_marcos)
        if (nombre == marco)
            return caja;
    return nullptr;
}

QList<QWidget *> Tabla::OrdenDeTabulacion() const
{
    std::vector<std::size_t> indices(m_campos.size());
    std::iota(indices.begin(), indices.end(), 0);
    // Fields without a place keep the table's order, after those that have one.
    std::stable_sort(indices.begin(), indices.end(), [this](std::size_t a, std::size_t b) {
        const int oa = m_campos[a].orden > 0 ? m_campos[a].orden : INT_MAX;
        const int ob = m_campos[b].orden > 0 ? m_campos[b].orden : INT_MAX;
        return oa < ob;
    });
    QList<QWidget *> orden;
    for (std::size_t i : indices)
        if (m_campos[i].tipo != Tipo::Rotulo)
            orden.append(m_controles[i]);
    return orden;
}

QVariant Tabla::Valor(const QString &nombre) const
{
    QWidget *w = Control(nombre);
    if (auto *n = qobject_cast<EditNumero *>(w))
        return n->Valor();
    if (auto *f = qobject_cast<EditFecha *>(w))
        return f->Valor();
    if (auto *t = qobject_cast<QLineEdit *>(w))
        return t->text();
    if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        return m->toPlainText();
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

QString Tabla::Letra(const QString &nombre) const
{
    const Campo *c = Definicion(Control(nombre));
    return c == nullptr ? QString() : c->letras.mid(qMax(0, Valor(nombre).toInt()), 1);
}

QString Tabla::Texto(const QString &nombre) const
{
    return Valor(nombre).toString().trimmed();
}

bool Tabla::Marcada(const QString &nombre) const
{
    const auto *casilla = Control<QCheckBox>(nombre);
    return casilla->isEnabled() && casilla->isChecked();
}

void Tabla::setValor(const QString &nombre, const QVariant &valor)
{
    QWidget *w = Control(nombre);
    if (auto *n = qobject_cast<EditNumero *>(w))
        n->setValor(valor.toDouble());
    else if (auto *f = qobject_cast<EditFecha *>(w))
        f->setValor(valor.toDate());
    else if (auto *t = qobject_cast<QLineEdit *>(w)) {
        t->setText(valor.toString());
        // A text longer than its field shows its beginning, as a field the user is not in
        // should; one being typed in keeps its cursor where the typing goes on.
        if (!t->hasFocus())
            t->setCursorPosition(0);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(valor.toString());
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
    return c->control(*Control(c->nombre));
}

QWidget *Tabla::Controlo() const
{
    for (QWidget *w : OrdenDeTabulacion())
        if (!Controlo(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return w;
        }
    return nullptr;
}

void Tabla::Muestro(const RegistroBase &registro)
{
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        const Campo &c = m_campos[i];
        if (c.columna.isEmpty())
            continue;
        const QVariant v = registro.Propiedad(c.columna);
        switch (c.tipo) {
        case Tipo::Casilla:
            setValor(c.nombre, v.toString() == letrasDeCasilla(c).left(1));
            break;
        case Tipo::Opciones:
            setValor(c.nombre, c.letras.isEmpty()
                                   ? v.toInt()
                                   : qMax(0, int(c.letras.indexOf(v.toString().left(1)))));
            break;
        case Tipo::Giro:
            setValor(c.nombre, RutinasGenerales::AjustoValorSpin(
                                   *qobject_cast<QSpinBox *>(m_controles[i]), v.toString()));
            break;
        case Tipo::Texto:
            setValor(c.nombre, v.toString().trimmed());
            break;
        default:
            setValor(c.nombre, v);
        }
    }
}

void Tabla::Tomo(RegistroBase &registro) const
{
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        const Campo &c = m_campos[i];
        if (c.columna.isEmpty())
            continue;
        const QVariant v = Valor(c.nombre);
        switch (c.tipo) {
        case Tipo::Casilla:
            registro.setPropiedad(c.columna, letrasDeCasilla(c).mid(v.toBool() ? 0 : 1, 1));
            break;
        case Tipo::Opciones:
            registro.setPropiedad(c.columna, c.letras.isEmpty() ? QVariant(v.toInt())
                                                                : QVariant(Letra(c.nombre)));
            break;
        case Tipo::Numero:
        case Tipo::Moneda: {
            // The columns keep four decimals; a box of more keeps its own.
            const int decimales =
                qMax(4, qobject_cast<EditNumero *>(m_controles[i])->FmtDecDigits());
            registro.setPropiedad(
                c.columna, RutinasGenerales::RedondeoDecimales(v.toDouble(), qint16(decimales)));
            break;
        }
        case Tipo::Texto:
            registro.setPropiedad(c.columna, v.toString().trimmed());
            break;
        default:
            registro.setPropiedad(c.columna, v);
        }
    }
}

void Tabla::Habilito(Modo modo)
{
    for (std::size_t i = 0; i < m_campos.size(); ++i)
        m_controles[i]->setEnabled((m_campos[i].modos & modo) != 0);
}

void Tabla::Oculto(const QString &nombre)
{
    if (QWidget *c = Control(nombre))
        c->setVisible(false);
    if (QLabel *etiqueta = Etiqueta(nombre))
        etiqueta->setVisible(false);
}

EfectoEnter Tabla::AlEnter(QWidget *control) const
{
    if (!Controlo(control))
        return EfectoEnter::Queda;
    const Campo *c = Definicion(control);
    return c != nullptr && c->alEnter ? c->alEnter(*Control(c->nombre)) : EfectoEnter::Siguiente;
}

Panel::Panel(std::vector<Campo> campos, QTabWidget *pestanias)
    : m_tabla(this, std::move(campos), pestanias)
{
    QGridLayout *grilla = m_tabla.Disposicion();
    grilla->setContentsMargins(0, 0, 0, 0);
    grilla->setRowStretch(grilla->rowCount(), 1);
    setLayout(grilla);
}

namespace {

// An area that asks for the whole of its content while the screen has room for it, unlike a
// plain scroll area (which caps its wish at a few dozen lines), and no more than the screen
// leaves, so that its window keeps its buttons in view and scrolls its fields.
class AreaDeCampos final : public QScrollArea
{
public:
    QSize sizeHint() const override
    {
        QSize tamanio = widget() != nullptr ? widget()->sizeHint() : QSize();
        const QScreen *pantalla = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        if (pantalla == nullptr)
            return tamanio;
        // What a main window's menu, status bar and frames leave of the screen, about.
        const QSize disponible = pantalla->availableSize() * 3 / 4;
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (tamanio.height() > disponible.height())
            tamanio.rwidth() += barra;
        if (tamanio.width() > disponible.width())
            tamanio.rheight() += barra;
        return tamanio.boundedTo(disponible);
    }
    QSize minimumSizeHint() const override
    {
        const QSize contenido = widget() != nullptr ? widget()->minimumSizeHint() : QSize();
        return {contenido.width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                qMin(contenido.height(), 6 * fontMetrics().height())};
    }
};

} // namespace

Campo Abierto(const char *nombre, const char *etiqueta, Tipo tipo, const char *mascara, int largo,
              bool alLado)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = QString::fromUtf8(etiqueta),
            .tipo = tipo,
            .mascara = QString::fromLatin1(mascara),
            .largo = largo,
            .modos = kSiempre,
            .alLado = alLado};
}

Campo RotuloPropio(const char *nombre, const char *etiqueta, bool alLado)
{
    return {.nombre = QString::fromLatin1(nombre),
            .etiqueta = *etiqueta != '\0' ? QString::fromUtf8(etiqueta) : QString(),
            .tipo = Tipo::Propio,
            .modos = kSiempre,
            .alLado = alLado,
            .crear = [] { return new QLabel; }};
}

Campo DesdeFecha(const QString &marco)
{
    return {.nombre = QStringLiteral("TXTDesdeFecha"),
            .etiqueta = QStringLiteral("&Desde"),
            .tipo = Tipo::Fecha,
            .marco = marco};
}

Campo HastaFecha(const QString &marco)
{
    return {.nombre = QStringLiteral("TXTHastaFecha"),
            .etiqueta = QStringLiteral("&Hasta"),
            .tipo = Tipo::Fecha,
            .alLado = true,
            .marco = marco};
}

QGroupBox *MarcoEnFila(const QString &titulo, std::initializer_list<QWidget *> controles)
{
    auto *marco = new QGroupBox(titulo);
    auto *l = new QHBoxLayout(marco);
    for (QWidget *c : controles)
        l->addWidget(c);
    return marco;
}

QScrollArea *Desplazable(QWidget *contenido)
{
    auto *area = new AreaDeCampos;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from field to field; the area itself is no stop.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(contenido);
    // A field that takes the focus is scrolled into view however it got it: by Tab, or by a
    // check that refused its value and sends the user there.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *ahora) {
        if (ahora != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(ahora))
            area->ensureWidgetVisible(ahora);
    });
    return area;
}

void AjustoAPantalla(QWidget &ventana)
{
    const QScreen *pantalla = ventana.screen();
    if (pantalla == nullptr)
        return;
    const QRect disponible = pantalla->availableGeometry();
    // What the window system adds around the window (its title bar and borders).
    const QSize marco = ventana.frameGeometry().size() - ventana.geometry().size();
    const QSize maximo = disponible.size() - marco;
    // A window given its size keeps it while it fits; else it opens at the size it asks for.
    const QSize tamanio = ventana.isVisible() || ventana.testAttribute(Qt::WA_Resized)
                              ? ventana.size()
                              : ventana.sizeHint();
    if (tamanio.height() <= maximo.height() && tamanio.width() <= maximo.width())
        return;
    ventana.resize(tamanio.boundedTo(maximo));
}

} // namespace Campos
