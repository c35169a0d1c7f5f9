/*
 * Runs a window that edits several coded tables, one tab for each Familia, from descriptions of
 * their fields instead of a form written for each. The constructor builds the pages and their
 * controls, connects the signals and then loads; choosing a tab clears the fields and fills the
 * one shared list, and choosing a row puts its values in the controls. The entry as it was read
 * stays in m_leida, and both saving and deleting pass it on so that changes made elsewhere can be
 * noticed. Hooks in the family add to these steps or replace them. While m_cargando is set, the
 * signals of the tabs and of the list's current row are ignored, so code can move them without
 * starting a load.
 */
#include "EditorTablas.h"

#include "Bloqueos.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "PerfilUsuario.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesOpciones.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCodificadas.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace TablasCodificadas;

// What one tab owns. Its index in m_paginas is the family's index in m_familias, so each family
// needs a Pagina, even one without fields.
struct EditorTablas::Pagina
{
    // Null when the family has no inner pages.
    QTabWidget *internas = nullptr;
    std::vector<std::unique_ptr<Campos::Tabla>> tablas;
    QHash<QString, QStringList> elementos; // the items of each option list, by control
};

namespace {

Campos::Tipo tipoDe(Control control)
{
    switch (control) {
    case TablasCodificadas::Control::Texto:
        return Campos::Tipo::Texto;
    case TablasCodificadas::Control::Numero:
        return Campos::Tipo::Numero;
    case TablasCodificadas::Control::Combo:
        return Campos::Tipo::Combo;
    case TablasCodificadas::Control::Opciones:
        return Campos::Tipo::Opciones;
    case TablasCodificadas::Control::Casilla:
        return Campos::Tipo::Casilla;
    case TablasCodificadas::Control::Fecha:
        return Campos::Tipo::Fecha;
    case TablasCodificadas::Control::Giro:
        return Campos::Tipo::Giro;
    }
    return Campos::Tipo::Texto;
}

// The most characters a text field takes: its key width, its own limit or its width.
int largoDe(const TablasCodificadas::Familia &familia, const Campo &c)
{
    // The key's width wins over the field's own limit, so a key part of width 4 takes 4 characters
    // even if its largo says 10.
    for (const ParteClave &p : familia.clave)
        if (p.campo == c.nombre && p.ancho > 0)
            return p.ancho;
    return c.largo > 0 ? c.largo : c.ancho;
}

// Items read "text;key": "Contado;1" gives "1". What follows the first semicolon is kept whole,
// and an item without one gives an empty key.
QString claveDeElemento(const QString &elemento)
{
    return elemento.section(QLatin1Char(';'), 1);
}

// The key part the field fills; a plain part for a field that fills none.
ParteClave parteDe(const TablasCodificadas::Familia &familia, const QString &campo)
{
    for (const ParteClave &p : familia.clave)
        if (p.campo == campo)
            return p;
    return {};
}

// The frame a field is drawn in: its own, or an option list's caption.
QString marcoDe(const Campo &c)
{
    // The caption serves as frame title, and armoPagina then leaves out a label equal to its
    // frame, so it is not shown twice.
    if (c.marco.isEmpty() && c.control == TablasCodificadas::Control::Opciones)
        return c.etiqueta;
    return c.marco;
}

// A choice or a spin that is disabled gives no value; a hidden field of any kind neither.
bool activo(const Campo &c, const QWidget *w)
{
    // isHidden tells a field hidden on purpose from one that is merely on a tab not in view;
    // isVisible would take both for hidden.
    if (w->isHidden())
        return false;
    // Text, number, date and check box fields still give their value when disabled.
    const bool eleccion = c.control == TablasCodificadas::Control::Combo ||
                          c.control == TablasCodificadas::Control::Opciones ||
                          c.control == TablasCodificadas::Control::Giro;
    return w->isEnabled() || !eleccion;
}

// Lays the lines of a scale out as a table: the captions of the fields head the columns and
// each line takes a row under its own caption.
void armoEscala(Campos::Tabla &tabla, const std::vector<const Campo *> &campos, QWidget *padre,
                QVBoxLayout *donde)
{
    QStringList columnas;
    QStringList renglones;
    for (const Campo *c : campos) {
        if (!columnas.contains(c->etiqueta))
            columnas << c->etiqueta;
        if (!renglones.contains(c->renglon))
            renglones << c->renglon;
    }
    auto *grilla = new QGridLayout;
    for (int k = 0; k < columnas.size(); ++k)
        grilla->addWidget(new QLabel(columnas.at(k), padre), 0, k + 1);
    for (int r = 0; r < renglones.size(); ++r)
        grilla->addWidget(new QLabel(renglones.at(r), padre), r + 1, 0);
    for (const Campo *c : campos) {
        QWidget *w = tabla.Control(c->nombre);
        // The control already sits in the layout of its table; it has to leave it before the grid
        // places it.
        tabla.Disposicion()->removeWidget(w);
        // Row 0 and column 0 hold the captions, hence the one added to each index.
        grilla->addWidget(w, int(renglones.indexOf(c->renglon)) + 1,
                          int(columnas.indexOf(c->etiqueta)) + 1);
    }
    donde->addLayout(grilla);
}

} // namespace

EditorTablas::EditorTablas(const QString &titulo, const QString &codigoVentana,
                           std::vector<TablasCodificadas::Familia> familias,
                           const QString &nombreLista, QWidget *parent, Derechos derechos)
    : QWidget(parent), m_codigoVentana(codigoVentana), m_derechos(derechos),
      m_familias(std::move(familias)), m_tabs(new QTabWidget(this)), m_lista(new QListWidget(this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_eliminar(new QPushButton(QStringLiteral("&Eliminar"), this))
{
    setWindowTitle(titulo);
    m_tabs->setObjectName(QStringLiteral("SSIndexTab1"));
    m_lista->setObjectName(nombreLista);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_eliminar->setObjectName(QStringLiteral("CMDEliminar"));

    // The list's columns line up only in a fixed-pitch face.
    QFont fija(QStringLiteral("Courier New"));
    fija.setStyleHint(QFont::TypeWriter);
    fija.setFixedPitch(true);
    m_lista->setFont(fija);
    m_lista->setMinimumHeight(150);

    // The pages are built before the signals are connected: adding the first tab changes the
    // current index, and SeleccionoTab must not run on a window half built.
    for (int tab = 0; tab < int(m_familias.size()); ++tab)
        armoPagina(tab);

    m_botones = new QHBoxLayout;
    m_botones->addStretch();
    m_botones->addWidget(m_aceptar);
    m_botones->addWidget(m_cancelar);
    m_botones->addWidget(m_eliminar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(m_tabs, 1);
    columna->addWidget(m_lista, 1);
    columna->addLayout(m_botones);

    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_cargando)
            SeleccionoTab(tab);
    });
    connect(m_lista, &QListWidget::currentRowChanged, this, [this](int fila) {
        if (!m_cargando)
            MuestroFila(fila);
    });
    // A click on the row that is already current does not change the current row, so this is what
    // shows it again, for example to drop values typed over it.
    connect(m_lista, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { MuestroFila(m_lista->row(item)); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Acepto(); });
    connect(m_eliminar, &QPushButton::clicked, this, [this] { Elimino(); });
    connect(m_cancelar, &QPushButton::clicked, this, &EditorTablas::Cancelo);
    // Key presses reach the list itself and mouse events its viewport, so the filter is needed on
    // both.
    m_lista->installEventFilter(this);
    m_lista->viewport()->installEventFilter(this);
    AlClicDerecho(m_lista, [this](Qt::KeyboardModifiers) { Elimino(); });

    // Last, because it needs the controls to fill and the connected list to show its first row.
    Cargo();
}

// Defined here because destroying the pages needs Pagina complete, which it is only in this file.
EditorTablas::~EditorTablas() = default;

void EditorTablas::armoPagina(int tab)
{
    const TablasCodificadas::Familia &familia = m_familias[tab];
    auto pagina = std::make_unique<Pagina>();
    auto *hoja = new QWidget;
    auto *columna = new QVBoxLayout(hoja);
    // A family with a page of its own has no tables of fields, so Control finds nothing in it. Its
    // empty Pagina is still stored to keep the indexes in step.
    if (familia.paginaPropia) {
        columna->addWidget(familia.paginaPropia(*this));
        m_tabs->addTab(Campos::Desplazable(hoja), familia.titulo);
        m_paginas.push_back(std::move(pagina));
        return;
    }
    // Without inner pages the loop runs once, straight on the sheet, and takes the fields whatever
    // their page number.
    const int cantidad = familia.paginas.isEmpty() ? 1 : int(familia.paginas.size());
    if (!familia.paginas.isEmpty()) {
        pagina->internas = new QTabWidget(hoja);
        pagina->internas->setObjectName(QStringLiteral("SSTab1"));
        columna->addWidget(pagina->internas);
    }
    for (int p = 0; p < cantidad; ++p) {
        QWidget *destino = hoja;
        QVBoxLayout *disposicion = columna;
        if (pagina->internas != nullptr) {
            destino = new QWidget;
            pagina->internas->addTab(destino, familia.paginas.at(p));
            disposicion = new QVBoxLayout(destino);
        }
        std::vector<const Campo *> campos;
        for (const Campo &c : familia.campos)
            if (c.pagina == p || familia.paginas.isEmpty())
                campos.push_back(&c);
        // Runs of fields that share a frame, and within it the lines of a scale, each one
        // table of fields.
        for (std::size_t i = 0; i < campos.size();) {
            const QString marco = marcoDe(*campos[i]);
            std::size_t fin = i;
            // fin ends one past the run. Only neighbours are joined: frames A, A, B, A give three
            // boxes, two of them titled A.
            while (fin < campos.size() && marcoDe(*campos[fin]) == marco)
                ++fin;
            QWidget *padre = destino;
            QVBoxLayout *donde = disposicion;
            if (!marco.isEmpty()) {
                auto *cuadro = new QGroupBox(marco, destino);
                donde = new QVBoxLayout(cuadro);
                disposicion->addWidget(cuadro);
                padre = cuadro;
            }
            while (i < fin) {
                const bool esEscala = !campos[i]->renglon.isEmpty();
                std::vector<const Campo *> tramo;
                // Splits the run where fields with a line caption meet fields without one.
                // Captions "", "", "1", "2" give two tables, and only the second is laid out as a
                // scale. The index i moves on here, which also advances the outer loop.
                for (; i < fin && !campos[i]->renglon.isEmpty() == esEscala; ++i)
                    tramo.push_back(campos[i]);
                std::vector<Campos::Campo> definiciones;
                // A scale's fields go without labels because the grid heads its columns with them.
                // Only text fields carry a length; the others pass 0.
                for (const Campo *c : tramo)
                    definiciones.push_back(
                        {.nombre = c->nombre,
                         .etiqueta = esEscala || c->etiqueta == marco ? QString() : c->etiqueta,
                         .tipo = tipoDe(c->control),
                         .largo = c->control == TablasCodificadas::Control::Texto
                                      ? largoDe(familia, *c)
                                      : 0});
                auto tabla = std::make_unique<Campos::Tabla>(padre, std::move(definiciones));
                donde->addLayout(tabla->Disposicion());
                if (esEscala)
                    armoEscala(*tabla, tramo, padre, donde);
                // The page keeps the table because Control and Etiqueta find the widgets through
                // it.
                pagina->tablas.push_back(std::move(tabla));
            }
        }
        if (pagina->internas != nullptr)
            disposicion->addStretch();
    }
    columna->addStretch();
    // The fields of a long family scroll while the list and the buttons stay in view.
    m_tabs->addTab(Campos::Desplazable(hoja), familia.titulo);
    // The page has to be stored before its controls are prepared: Control searches m_paginas, and
    // LlenoElementos writes the items into the page at this index.
    m_paginas.push_back(std::move(pagina));
    for (const Campo &c : familia.campos)
        preparoControl(tab, c, Control(c.nombre));
}

void EditorTablas::preparoControl(int tab, const Campo &c, QWidget *control)
{
    if (control == nullptr)
        return;
    if (c.control == TablasCodificadas::Control::Combo ||
        c.control == TablasCodificadas::Control::Opciones)
        LlenoElementos(c.nombre, c.elementos);
    if (auto *numero = qobject_cast<EditNumero *>(control))
        numero->setFmtDecDigits(c.decimales);
    if (auto *giro = qobject_cast<QSpinBox *>(control))
        giro->setRange(c.minimo, c.maximo);
    if (c.calculadora)
        AlClicDerecho(control, [](Qt::KeyboardModifiers) { RutinasGenerales::AbroCalculadora(); });
    // The filter gives dates their double click and the check on leaving; the right click opens
    // the calendar.
    if (auto *fecha = qobject_cast<EditFecha *>(control)) {
        fecha->installEventFilter(this);
        AlClicDerecho(fecha, [this, fecha](Qt::KeyboardModifiers) {
            RutinasGenerales::AbroCalendario(this, *fecha);
        });
    }
    // Read back when a date loses the focus, to know which tab to return to.
    control->setProperty("tabDeFamilia", tab);
    // Moving with Enter onto a field of the other inner page shows that page.
    if (!m_familias[tab].paginas.isEmpty())
        control->installEventFilter(this);
}

void EditorTablas::LlenoElementos(const QString &nombre, const QStringList &elementos)
{
    int tab = 0;
    const Campo *c = campoDe(nombre, &tab);
    QWidget *w = Control(nombre);
    if (auto *combo = qobject_cast<ComboMultiColumna *>(w)) {
        combo->Clear();
        if (c != nullptr) {
            // The item's value is in the first or the second column, and the same flag sets which
            // columns are seen.
            combo->ConfiguroColumnas(QStringLiteral(";"), c->valorPrimero ? 0 : 1, false, 2);
            combo->setColumnasVisibles(c->valorPrimero ? 0 : 1);
        }
        for (const QString &e : elementos)
            combo->AddItem(e);
    } else if (auto *opciones = qobject_cast<ListaOpciones *>(w)) {
        opciones->Clear();
        // The list shows only the text before the semicolon. The whole items are kept in the page,
        // where ValorDe and PongoValor translate between position and key.
        for (const QString &e : elementos)
            opciones->AddItem(e.section(QLatin1Char(';'), 0, 0));
        m_paginas[tab]->elementos.insert(nombre, elementos);
    }
}

void EditorTablas::Cargo()
{
    // Done for all the families, not just the first, since changing tabs later calls alEntrar but
    // not alCargar.
    for (const TablasCodificadas::Familia &familia : m_familias)
        if (familia.alCargar)
            familia.alCargar(*this);
    // The move to the first tab is made silently; the steps of SeleccionoTab are done below, with
    // the reading of the rights among them.
    m_cargando = true;
    m_tabs->setCurrentIndex(0);
    m_cargando = false;
    m_tab = 0;
    m_eliminar->setVisible(!FamiliaActual().sinEliminar);
    if (FamiliaActual().alEntrar)
        FamiliaActual().alEntrar(*this);
    m_lista->setVisible(!FamiliaActual().sinLista);
    LimpioCampos();
    QString usuario;
    // Padded with 'N' so that the positions read below exist even when the user has a short or
    // empty string stored: "S" becomes "SNN..." and blocks only the first.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, m_codigoVentana, PerfilUsuario)
                     .leftJustified(kLargoBloqueos, QLatin1Char('N'));
    // In this mode the buttons are greyed from the start. Acepto and Elimino ask for the right
    // again in every mode, since Delete and the right click reach Elimino without the button.
    if (m_derechos == Derechos::AlCargar) {
        m_aceptar->setEnabled(m_bloqueos.at(0) != QLatin1Char('S'));
        m_eliminar->setEnabled(m_bloqueos.at(1) != QLatin1Char('S'));
    }
    CargoLista();
}

int EditorTablas::posicionDerecho(int deLaVentana) const
{
    // By tab, saving and deleting share one position: on the third tab both ask for 3. Otherwise
    // each action asks for its own, 1 to save and 2 to delete.
    return m_derechos == Derechos::PorTab ? m_tab + 1 : deLaVentana;
}

QPushButton *EditorTablas::AgregoBoton(const QString &nombre, const QString &texto)
{
    auto *boton = new QPushButton(texto, this);
    boton->setObjectName(nombre);
    // Position 0 is the stretch, so the button lands to the left of "&Aceptar", and each later one
    // to the left of the one before.
    m_botones->insertWidget(1, boton);
    return boton;
}

void EditorTablas::Cancelo()
{
    // A hook that answers true has dealt with the cancel itself, and the window stays open.
    if (FamiliaActual().alCancelar && FamiliaActual().alCancelar(*this))
        return;
    close();
}

bool EditorTablas::ConfirmoEliminacion() const
{
    return Dialogos::MsgBox(QStringLiteral("Confirma la eliminación ?"), Dialogos::Icono::Pregunta,
                            m_tabs->tabText(m_tab), Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void EditorTablas::SeleccionoTab(int tab)
{
    if (tab < 0 || tab >= CantidadFamilias())
        return;
    Sistema::DejoProcesarEventos();
    // Coming from the tab bar the index already matches. When code asks for the tab, the bar is
    // moved silently, or its signal would run this function again inside itself.
    if (m_tabs->currentIndex() != tab) {
        m_cargando = true;
        m_tabs->setCurrentIndex(tab);
        m_cargando = false;
    }
    m_tab = tab;
    m_lista->setVisible(!FamiliaActual().sinLista);
    m_eliminar->setVisible(!FamiliaActual().sinEliminar);
    if (FamiliaActual().alEntrar)
        FamiliaActual().alEntrar(*this);
    // The clearing goes before the list, because CargoLista selects a row and thereby fills the
    // fields; the other way round they would end up blank.
    LimpioCampos();
    CargoLista();
}

void EditorTablas::CargoLista()
{
    // Taken before the list is cleared. It is a position, not a key, so after a deletion it falls
    // on the row that followed.
    const int recordada = m_lista->currentRow();
    {
        Sistema::RelojDeArena reloj;
        // Keeps the emptying and filling from showing rows. It is lowered before setCurrentRow,
        // whose signal is meant to reach MuestroFila.
        m_cargando = true;
        m_lista->clear();
        if (!FamiliaActual().sinLista)
            m_lista->addItems(Lineas(FamiliaActual()));
        m_cargando = false;
    }
    if (FamiliaActual().sinLista) {
        if (FamiliaActual().cargoSinLista)
            FamiliaActual().cargoSinLista(*this);
        return;
    }
    const int cantidad = m_lista->count();
    // With five rows, a remembered 2 stays 2, -1 (no row) becomes 0 and 7 becomes 4, the last.
    if (cantidad > 0)
        m_lista->setCurrentRow(recordada < cantidad - 1 ? qMax(recordada, 0) : cantidad - 1);
    RutinasGenerales::DoyFoco(m_lista);
}

void EditorTablas::LimpioCampos()
{
    const TablasCodificadas::Familia &familia = FamiliaActual();
    for (const Campo &c : familia.campos) {
        if (c.conserva)
            continue;
        QWidget *w = Control(c.nombre);
        if (auto *combo = qobject_cast<ComboMultiColumna *>(w)) {
            // A combo starts with no choice, with its first item or with the initial value, in
            // that order of preference; an empty combo gets no choice.
            if (c.limpioSinEleccion)
                combo->setCurrentIndex(-1);
            else if (c.inicial.isEmpty())
                combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
            else
                combo->setValor(c.inicial);
            continue;
        }
        Valor v;
        // The one initial text serves every kind of control, and PongoValor takes the form it
        // needs: "12" is also the number 12, "S" ticks a box, and an empty text gives 0 and an
        // unticked box.
        v.texto = c.inicial;
        v.numero = c.inicial.toDouble();
        v.marcado = c.inicial == QLatin1String("S");
        PongoValor(c.nombre, v);
    }
    if (QTabWidget *internas = PaginasInternas(m_tab))
        internas->setCurrentIndex(0);
    // Runs last, so that what the family sets is not overwritten by the initial values.
    if (familia.alLimpiar)
        familia.alLimpiar(*this);
}

void EditorTablas::MuestroFila(int fila)
{
    // The current row is -1 when the list has none selected.
    if (fila < 0 || fila >= m_lista->count())
        return;
    const std::optional<Valores> valores = LeoLinea(FamiliaActual(), m_lista->item(fila)->text());
    if (!valores)
        return;
    // A field the line says nothing about keeps what it had on screen.
    for (const Campo &c : FamiliaActual().campos)
        if (valores->contains(c.nombre))
            PongoValor(c.nombre, valores->value(c.nombre));
    // Runs before the entry is read below, so what the hook puts in the fields is already part of
    // the values handed to LeoEntrada.
    if (FamiliaActual().alMostrar)
        FamiliaActual().alMostrar(*this);
    // What the save tells the user's changes from, and another workstation's by.
    m_leida = TablasCodificadas::LeoEntrada(FamiliaActual(), valoresEnPantalla());
}

// Shows the entry whose key is on screen without going through the list: reads its rows by the
// current values, turns those rows into field values and puts them in the controls.
void EditorTablas::MuestroEntrada()
{
    const TablasCodificadas::Familia &familia = FamiliaActual();
    // One reading of the rows, both for the fields and for what the save compares with.
    m_leida = TablasCodificadas::LeoEntrada(familia, valoresEnPantalla());
    Valores valores;
    LeoFilas(familia, m_leida.filas, valores);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        PongoValor(it.key(), it.value());
    if (familia.alMostrar)
        familia.alMostrar(*this);
    // LeoEntrada was given the screen as it stood before the fields were filled. The shown values
    // are taken again, or the save would compare against the old ones.
    m_leida.mostrados = valoresEnPantalla();
}

// Checks from the cheapest to the dearest and stops at the first that fails: the right, the dates,
// the key, the required fields, the family's own check. Only then does it write, and it answers
// true only if the row was saved.
bool EditorTablas::Acepto()
{
    if (RutinasGenerales::VerificoInhabilitacion(posicionDerecho(1), m_bloqueos))
        return false;
    RutinasGenerales::LimpioParametros();
    const TablasCodificadas::Familia &familia = FamiliaActual();
    // Goes before the family's own save too, so a grabo hook never meets a date typed halfway.
    for (const Campo &c : familia.campos)
        if (fechaInvalida(c.nombre)) {
            avisoFechaInvalida(m_tab, c.nombre);
            return false;
        }
    // A family that saves by itself takes over the rest, including the clearing and the reload of
    // the list.
    if (familia.grabo)
        return familia.grabo(*this);
    // Taken once, before the zeros are put on screen below; Grabo works with these values, while
    // the controlo hook sees the controls already filled.
    const Valores valores = valoresEnPantalla();
    QString error;
    // An empty key has two causes. With an error text the user is told; without one a part is
    // missing, and the focus goes to the first required part that may not be left out.
    if (ClaveDe(familia, valores, error).isEmpty()) {
        if (!error.isEmpty()) {
            Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, familia.titulo);
            return false;
        }
        for (const ParteClave &p : familia.clave) {
            const Campo *c = CampoDe(familia, p.campo);
            if (c != nullptr && c->requerido && FaltaParte(p, valores.value(p.campo).texto) &&
                !p.puedeFaltar) {
                FocoEn(p.campo);
                break;
            }
        }
        return false;
    }
    if (!controloRequeridos())
        return false;
    // A code filled with zeros for its key is shown as it is stored.
    for (const ParteClave &p : familia.clave)
        if (p.normalizacion == Normalizacion::Ceros)
            if (auto *caja = Control<QLineEdit>(p.campo))
                caja->setText(caja->text().trimmed().rightJustified(p.ancho, QLatin1Char('0')));
    if (familia.controlo && !familia.controlo(*this))
        return false;
    const Grabacion grabacion = Grabo(familia, valores, &m_leida);
    // A refused save may also ask to read again, so this does not depend on the row having been
    // saved.
    if (grabacion.releer)
        CargoLista();
    if (!grabacion.grabada)
        return false;
    // Called while the fields still hold what was saved; the next step clears them.
    if (familia.alGrabar)
        familia.alGrabar(*this, grabacion.insertada);
    LimpioCampos();
    CargoLista();
    return true;
}

// Saves rows the family has put together itself, comparing them with m_filasMostradas instead of
// m_leida.
bool EditorTablas::GraboSobreMostradas(const QList<GrabacionFilas::Fila> &filas,
                                       const QString &titulo, const QString &aviso,
                                       const QString &registro)
{
    bool releer = false;
    const bool grabado =
        GrabacionFilas::Grabo(filas, titulo, aviso, &m_filasMostradas, registro, &releer);
    // The fields are cleared only on success; a failure that asks for no new reading leaves what
    // the user typed.
    if (grabado)
        LimpioCampos();
    if (grabado || releer)
        CargoLista();
    return grabado;
}

bool EditorTablas::Elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(posicionDerecho(2), m_bloqueos))
        return false;
    const TablasCodificadas::Familia &familia = FamiliaActual();
    // The family's own deletion comes before the question, so it has to ask for confirmation
    // itself.
    if (familia.elimino)
        return familia.elimino(*this);
    // Answering No reloads the list, which shows the selected row again and drops what was typed
    // over it.
    if (!ConfirmoEliminacion()) {
        CargoLista();
        return false;
    }
    // The row to delete is the one named by the fields on screen, not the one selected in the
    // list.
    const Valores valores = valoresEnPantalla();
    QString error;
    if (ClaveDe(familia, valores, error).isEmpty()) {
        if (!error.isEmpty())
            Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, familia.titulo);
        return false;
    }
    // The family's last chance to refuse, once the key is known to be complete.
    if (familia.antesDeEliminar && !familia.antesDeEliminar(*this, valores))
        return false;
    bool releer = false;
    if (!TablasCodificadas::Elimino(familia, valores, &m_leida, &releer)) {
        if (releer)
            CargoLista();
        return false;
    }
    // Gets the values taken before the deletion, while the list still shows the row.
    if (familia.alEliminar)
        familia.alEliminar(*this, valores);
    CargoLista();
    return true;
}

// Looks through the families in tab order and gives the first match, so a name repeated in two
// families leads to the earlier one. When nothing matches tab is not touched, which is why callers
// start it at 0.
const Campo *EditorTablas::campoDe(const QString &nombre, int *tab) const
{
    for (int t = 0; t < CantidadFamilias(); ++t)
        if (const Campo *c = CampoDe(m_familias[t], nombre)) {
            if (tab != nullptr)
                *tab = t;
            return c;
        }
    return nullptr;
}

QWidget *EditorTablas::Control(const QString &nombre) const
{
    for (const auto &pagina : m_paginas)
        for (const auto &tabla : pagina->tablas)
            if (QWidget *w = tabla->Control(nombre))
                return w;
    return nullptr;
}

QLabel *EditorTablas::Etiqueta(const QString &nombre) const
{
    for (const auto &pagina : m_paginas)
        for (const auto &tabla : pagina->tablas)
            if (tabla->Control(nombre) != nullptr)
                return tabla->Etiqueta(nombre);
    return nullptr;
}

QTabWidget *EditorTablas::PaginasInternas(int tab) const
{
    return tab >= 0 && tab < int(m_paginas.size()) ? m_paginas[tab]->internas : nullptr;
}

Valor EditorTablas::ValorDe(const QString &nombre) const
{
    int tab = 0;
    const Campo *c = campoDe(nombre, &tab);
    QWidget *w = Control(nombre);
    Valor v;
    if (c == nullptr || w == nullptr)
        return v;
    // Set apart from the value, which is read below even when the field is not active.
    v.activo = activo(*c, w);
    // Number and date boxes are asked for before the plain line edit, so one that is also a
    // QLineEdit still gives its number or date and not its text.
    if (auto *numero = qobject_cast<EditNumero *>(w)) {
        v.numero = numero->Valor();
    } else if (auto *fecha = qobject_cast<EditFecha *>(w)) {
        v.fecha = fecha->Valor();
    } else if (auto *texto = qobject_cast<QLineEdit *>(w)) {
        v.texto = texto->text();
    } else if (auto *combo = qobject_cast<ComboMultiColumna *>(w)) {
        v.texto = combo->Valor();
    } else if (auto *opciones = qobject_cast<ListaOpciones *>(w)) {
        // No choice, or a position beyond the stored items, gives an empty key.
        const QStringList elementos = m_paginas[tab]->elementos.value(nombre);
        const int i = opciones->ListIndex();
        v.texto = i >= 0 && i < elementos.size() ? claveDeElemento(elementos.at(i)) : QString();
    } else if (auto *casilla = qobject_cast<QCheckBox *>(w)) {
        v.marcado = casilla->isChecked();
    } else if (auto *giro = qobject_cast<QSpinBox *>(w)) {
        // A spin fills both forms, so it can be read as a code or as a number.
        v.texto = QString::number(giro->value());
        v.numero = giro->value();
    }
    return v;
}

void EditorTablas::PongoValor(const QString &nombre, const Valor &v)
{
    int tab = 0;
    campoDe(nombre, &tab);
    QWidget *w = Control(nombre);
    if (auto *numero = qobject_cast<EditNumero *>(w)) {
        numero->setValor(v.numero);
    } else if (auto *fecha = qobject_cast<EditFecha *>(w)) {
        fecha->setValor(v.fecha);
    } else if (auto *texto = qobject_cast<QLineEdit *>(w)) {
        texto->setText(v.texto);
    } else if (auto *combo = qobject_cast<ComboMultiColumna *>(w)) {
        combo->setValor(v.texto);
    } else if (auto *opciones = qobject_cast<ListaOpciones *>(w)) {
        const QStringList elementos = m_paginas[tab]->elementos.value(nombre);
        // Stays -1, no choice, when no item has the key. The loop does not stop at a match, so of
        // two items with the same key the last is chosen.
        int indice = -1;
        for (int i = 0; i < elementos.size(); ++i)
            if (claveDeElemento(elementos.at(i)) == v.texto)
                indice = i;
        opciones->setListIndex(indice);
    } else if (auto *casilla = qobject_cast<QCheckBox *>(w)) {
        casilla->setChecked(v.marcado);
    } else if (auto *giro = qobject_cast<QSpinBox *>(w)) {
        // The number stands in when there is no text. Format 'f' with no decimals writes 1234567
        // in full, where the default would turn it into an exponent.
        giro->setValue(RutinasGenerales::AjustoValorSpin(
            *giro, v.texto.isEmpty() ? QString::number(v.numero, 'f', 0) : v.texto));
    }
}

void EditorTablas::MuestroCampo(const QString &nombre, bool visible)
{
    // Hiding a field also takes it out of the work: activo answers false for it, so it is no
    // longer required.
    if (QWidget *w = Control(nombre))
        w->setVisible(visible);
    if (QLabel *etiqueta = Etiqueta(nombre))
        etiqueta->setVisible(visible);
}

bool EditorTablas::FocoEn(const QString &nombre)
{
    int tab = 0;
    const Campo *c = campoDe(nombre, &tab);
    if (c == nullptr)
        return false;
    // The inner page comes first because a control on a page not in view cannot take the focus.
    // The outer tab is not changed here.
    if (QTabWidget *internas = PaginasInternas(tab))
        internas->setCurrentIndex(c->pagina);
    return RutinasGenerales::DoyFoco(Control(nombre));
}

Valores EditorTablas::valoresEnPantalla() const
{
    Valores valores;
    for (const Campo &c : FamiliaActual().campos)
        valores.insert(c.nombre, ValorDe(c.nombre));
    // Runs last, so the family can add or correct values that depend on several fields.
    if (FamiliaActual().completo)
        FamiliaActual().completo(*this, valores);
    return valores;
}

bool EditorTablas::controloRequeridos()
{
    for (const Campo &c : FamiliaActual().campos) {
        QWidget *w = Control(c.nombre);
        // The enabled test is not covered by activo, which lets disabled text, numbers and dates
        // through; a field the user cannot reach must not hold up the save.
        if (!c.requerido || w == nullptr || !activo(c, w) || !w->isEnabled())
            continue;
        const Valor v = ValorDe(c.nombre);
        bool vacio = false;
        switch (c.control) {
        case TablasCodificadas::Control::Texto:
        case TablasCodificadas::Control::Combo:
        case TablasCodificadas::Control::Opciones:
            // Judged by the same rule as the key part the field fills, or as a plain part if it
            // fills none.
            vacio = FaltaParte(parteDe(FamiliaActual(), c.nombre), v.texto);
            break;
        case TablasCodificadas::Control::Numero:
            // A required number must be above zero, so both 0 and -5 count as missing.
            vacio = v.numero <= 0;
            break;
        case TablasCodificadas::Control::Fecha:
            vacio = !v.fecha.isValid();
            break;
        // These have a value at all times, so they are never missing.
        case TablasCodificadas::Control::Casilla:
        case TablasCodificadas::Control::Giro:
            break;
        }
        if (vacio) {
            FocoEn(c.nombre);
            return false;
        }
    }
    return true;
}

bool EditorTablas::fechaInvalida(const QString &nombre) const
{
    const auto *fecha = qobject_cast<EditFecha *>(Control(nombre));
    if (fecha == nullptr)
        return false;
    QString digitos = fecha->Texto();
    // Without slashes and underscores an untouched mask is empty, and a blank date is not an
    // invalid one. One typed halfway is invalid, and so is a complete one that does not exist,
    // such as the 31st of February.
    const bool vacia =
        digitos.remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed().isEmpty();
    return !vacia && !(fecha->Completa() && fecha->Valor().isValid());
}

void EditorTablas::avisoFechaInvalida(int tab, const QString &nombre)
{
    const TablasCodificadas::Familia &familia = m_familias[tab];
    Dialogos::MsgBox(familia.textoFechaInvalida, Dialogos::Icono::Exclamacion,
                     familia.tituloFechaInvalida.isEmpty() ? familia.titulo
                                                           : familia.tituloFechaInvalida);
    // The focus may have been lost by changing tabs, so the field's tab has to come back before
    // the field can take the focus.
    if (m_tab != tab)
        SeleccionoTab(tab);
    FocoEn(nombre);
}

EfectoEnter EditorTablas::AlEnter(QWidget *)
{
    return EfectoEnter::Siguiente;
}

void EditorTablas::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // A window gets this event each time it is shown again, but the form is set up only the first
    // time.
    if (!m_preparada) {
        m_preparada = true;
        RutinasGenerales::InicializoFormulario(this);
    }
}

void EditorTablas::closeEvent(QCloseEvent *evento)
{
    // The closing is accepted whatever this call does; it cannot hold the window open.
    AlCerrar();
    evento->accept();
}

bool EditorTablas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_lista && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Answering true ends the event here, so the list does not also act on the key.
        if (tecla == Qt::Key_Delete) {
            Elimino();
            return true;
        }
        if (tecla == Qt::Key_Insert) {
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
    }
    if (objeto == m_lista->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        RutinasGenerales::PasoSiguienteControl(this);
        return true;
    }
    // Only turns the page: the event is not consumed, and the control goes on to take the focus.
    // The field is found by the widget's object name.
    if (evento->type() == QEvent::FocusIn && objeto->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objeto);
        int tab = 0;
        if (const Campo *c = campoDe(w->objectName(), &tab))
            if (QTabWidget *internas = PaginasInternas(tab))
                internas->setCurrentIndex(c->pagina);
    }
    if (auto *fecha = qobject_cast<EditFecha *>(objeto)) {
        if (evento->type() == QEvent::MouseButtonDblClick) {
            // A double click writes today's date and moves on to the next control.
            fecha->setValor(QDate::currentDate());
            RutinasGenerales::PasoSiguienteControl(this);
            return true;
        }
        // A date left invalid is told at once, unless the user is leaving by "&Cancelar".
        if (evento->type() == QEvent::FocusOut && QApplication::focusWidget() != m_cancelar &&
            fechaInvalida(fecha->objectName())) {
            const int tab = fecha->property("tabDeFamilia").toInt();
            const QString nombre = fecha->objectName();
            // Put off until the focus change is over, because the message opens its own window and
            // then moves the focus. The tab and the name are copied for that moment, and with this
            // as context the call is dropped if the editor is destroyed first.
            QTimer::singleShot(0, this, [this, tab, nombre] { avisoFechaInvalida(tab, nombre); });
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
