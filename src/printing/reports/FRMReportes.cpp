/*
 * Edits the head of one user report in two steps: the code is chosen in the upper panel, then
 * Continuar locks that panel and opens the lower one for titles and headings. m_reporte holds the
 * record between the steps; muestro copies it to the controls and tomo copies the controls back
 * just before a save. Nuevo returns the window to the first step, and also ends the constructor
 * and a successful delete.
 */
#include "FRMReportes.h"

#include "Dialogos.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"
#include "Ventanas.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The grid folds the columns into two halves side by side, each three cells wide. The index
// arithmetic in muestro and tomo needs kColumnas to be even, or the last column would land in a
// third half that the grid does not have.
constexpr int kFilasGrilla = ReportesUsuario::kColumnas / 2;
// The position of a letter is the row of its option: F is 0, Fondos, and P is 3, Proveedores. The
// list filled in the constructor must keep this order.
const QString kTipos = QStringLiteral("FSCP");

} // namespace

FRMReportes::FRMReportes(QWidget *padre)
    : QWidget(padre), m_panelCabeza(new QWidget(this)), m_panelDatos(new QWidget(this)),
      m_estado(new QLabel(this)), m_eliminar(new QPushButton(QStringLiteral("&Eliminar"), this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(QStringLiteral("FRMReportes"));
    setWindowTitle(QStringLiteral("Reportes"));
    using Campos::Tipo;
    m_cabeza = std::make_unique<Campos::Tabla>(
        m_panelCabeza,
        std::vector<Campos::Campo>{
            {.nombre = QStringLiteral("TXTCodigo"),
             .etiqueta = QStringLiteral("Código"),
             .largo = 2,
             .alEnter =
                 [this](QWidget &) {
                     BuscaReporte();
                     return EfectoEnter::Siguiente;
                 }},
            {.nombre = QStringLiteral("TXTNombre"),
             .etiqueta = QStringLiteral("Nombre del Reporte"),
             .largo = 20,
             .alLado = true},
            {.nombre = QStringLiteral("SPNColumnas"),
             .etiqueta = QStringLiteral("Columnas"),
             .tipo = Tipo::Giro,
             .alLado = true},
            {.nombre = QStringLiteral("OPTTipo"), .etiqueta = QString(), .tipo = Tipo::Opciones},
            {.nombre = QStringLiteral("CMDContinuar"),
             .etiqueta = QStringLiteral("Continuar"),
             .tipo = Tipo::Boton,
             .alLado = true},
        });
    std::vector<Campos::Campo> datos;
    const char *titulos[] = {"Título 1", "Título 2", "Título 3", "Título 4", "Desc. 1", "Desc. 2"};
    // TXTTitulo0 to 3 are the titles, 4 and 5 the descriptions; muestro and tomo rely on this
    // numbering. Odd ones sit beside the one before, which gives three rows of two.
    for (int i = 0; i < 6; ++i)
        datos.push_back({.nombre = QStringLiteral("TXTTitulo%1").arg(i),
                         .etiqueta = QString::fromUtf8(titulos[i]),
                         .largo = 30,
                         .alLado = i % 2 == 1});
    datos.push_back({.nombre = QStringLiteral("Tabla1"),
                     .tipo = Tipo::Propio,
                     .crear =
                         [this] {
                             // m_grilla is null until the table calls this, so nothing may touch
                             // the grid before m_datos has built its controls.
                             m_grilla = new QTableWidget(kFilasGrilla, 6);
                             return m_grilla;
                         },
                     .celdas = 3,
                     .enCelda = true});
    m_datos = std::make_unique<Campos::Tabla>(m_panelDatos, std::move(datos));
    m_panelCabeza->setLayout(m_cabeza->Disposicion());
    m_panelDatos->setLayout(m_datos->Disposicion());
    m_estado->setObjectName(QStringLiteral("LBLEstado"));
    m_panelCabeza->layout()->addWidget(m_estado);

    auto *spin = m_cabeza->Control<QSpinBox>(QStringLiteral("SPNColumnas"));
    spin->setRange(1, ReportesUsuario::kColumnas);
    auto *tipos = m_cabeza->Control<ListaOpciones>(QStringLiteral("OPTTipo"));
    for (const char *t : {"Fondos", "Stock", "Ctas. Ctes.", "Proveedores"})
        tipos->AddItem(QString::fromUtf8(t));
    m_grilla->setHorizontalHeaderLabels(
        {QStringLiteral("Columna"), QStringLiteral("Título 1º Línea"),
         QStringLiteral("Título 2º Línea"), QStringLiteral("Columna"),
         QStringLiteral("Título 1º Línea"), QStringLiteral("Título 2º Línea")});
    m_grilla->verticalHeader()->hide();
    // Each cell gets an item here because muestro and tomo count on item() returning one. The
    // first row is numbered 01 on the left and kFilasGrilla + 1 on the right.
    for (int f = 0; f < kFilasGrilla; ++f)
        for (int mitad = 0; mitad < 2; ++mitad) {
            auto *numero = new QTableWidgetItem(
                QString::number(f + 1 + mitad * kFilasGrilla).rightJustified(2, u'0'));
            numero->setFlags(numero->flags() & ~Qt::ItemIsEditable);
            m_grilla->setItem(f, mitad * 3, numero);
            m_grilla->setItem(f, mitad * 3 + 1, new QTableWidgetItem);
            m_grilla->setItem(f, mitad * 3 + 2, new QTableWidgetItem);
        }

    auto *nuevo = new QPushButton(QStringLiteral("&Nuevo"), this);
    auto *renglones = new QPushButton(QStringLiteral("&Renglones"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    nuevo->setObjectName(QStringLiteral("CMDNuevo"));
    m_eliminar->setObjectName(QStringLiteral("CMDEliminar"));
    renglones->setObjectName(QStringLiteral("CMDRenglones"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (QPushButton *b : {nuevo, m_eliminar, renglones, m_aceptar, cancelar})
        botones->addWidget(b);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panelCabeza);
    todo->addWidget(m_panelDatos, 1);
    todo->addLayout(botones);

    connect(m_cabeza->Control<QPushButton>(QStringLiteral("CMDContinuar")), &QPushButton::clicked,
            this, &FRMReportes::Continuar);
    connect(nuevo, &QPushButton::clicked, this, &FRMReportes::Nuevo);
    connect(m_eliminar, &QPushButton::clicked, this, &FRMReportes::Eliminar);
    connect(renglones, &QPushButton::clicked, this, &FRMReportes::Renglones);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMReportes::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QWidget::close);
    auto *campoCodigo = m_cabeza->Control<QLineEdit>(QStringLiteral("TXTCodigo"));
    campoCodigo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(campoCodigo, &QWidget::customContextMenuRequested, this, [this, campoCodigo] {
        if (RutinasPemrin::ConsultoTablas(*campoCodigo, QStringLiteral("SIRE1"), 2, 20))
            BuscaReporte();
        campoCodigo->setFocus();
    });
    resize(820, 560);
    RutinasGenerales::InicializoFormulario(this);
    Nuevo();
}

FRMReportes::~FRMReportes() = default;

QString FRMReportes::Estado() const
{
    return m_estado->text();
}

// BuscaReporte, Continuar, Aceptar and Renglones do nothing when the normalised code comes back
// empty.
QString FRMReportes::codigo() const
{
    return ReportesUsuario::CodigoReporte(m_cabeza->Valor(QStringLiteral("TXTCodigo")).toString());
}

// Busco loads m_reporte itself, so a hit just needs muestro. On a miss the controls are not
// refreshed: what they show stays, and Aceptar would save it under the new code.
void FRMReportes::BuscaReporte()
{
    const QString c = codigo();
    if (c.isEmpty())
        return;
    if (m_reporte.Busco(c)) {
        m_estado->setText(QStringLiteral("Actualizando"));
        m_eliminar->setEnabled(true);
        muestro();
    } else {
        m_estado->setText(QStringLiteral("Nuevo"));
    }
}

// Column c, counted from 0, goes to row c % kFilasGrilla of half c / kFilasGrilla. If a half had
// 10 rows, the second heading line (l = 1) of column 12 would land in row 2, cell 1 * 3 + 1 + 1 =
// 5.
void FRMReportes::muestro()
{
    const ReportesUsuario::Cabeza &d = m_reporte.Datos;
    m_cabeza->setValor(QStringLiteral("TXTNombre"), d.nombre);
    m_cabeza->setValor(QStringLiteral("SPNColumnas"), d.columnas);
    // An unknown letter gives -1, the index of no option; tomo turns an index outside the list
    // into F.
    m_cabeza->setValor(QStringLiteral("OPTTipo"), static_cast<int>(kTipos.indexOf(d.tipo)));
    for (int i = 0; i < 4; ++i)
        m_datos->setValor(QStringLiteral("TXTTitulo%1").arg(i), d.titulos[i]);
    for (int i = 0; i < 2; ++i)
        m_datos->setValor(QStringLiteral("TXTTitulo%1").arg(4 + i), d.descripciones[i]);
    for (int c = 0; c < ReportesUsuario::kColumnas; ++c)
        for (int l = 0; l < 2; ++l)
            m_grilla->item(c % kFilasGrilla, c / kFilasGrilla * 3 + 1 + l)
                ->setText(d.encabezados[c][l]);
}

// Overwrites the record with what is on the screen, so it must run before Grabo. It reads the same
// names and grid positions that muestro writes, and a change to one method needs the same change
// in the other.
void FRMReportes::tomo()
{
    // A heading still being typed counts.
    if (m_grilla->currentItem() != nullptr)
        m_grilla->closePersistentEditor(m_grilla->currentItem());
    ReportesUsuario::Cabeza &d = m_reporte.Datos;
    d.nombre = m_cabeza->Valor(QStringLiteral("TXTNombre")).toString();
    d.columnas = m_cabeza->Valor(QStringLiteral("SPNColumnas")).toInt();
    const int tipo = m_cabeza->Valor(QStringLiteral("OPTTipo")).toInt();
    d.tipo = tipo >= 0 && tipo < kTipos.size() ? kTipos.at(tipo) : u'F';
    for (int i = 0; i < 4; ++i)
        d.titulos[i] = m_datos->Valor(QStringLiteral("TXTTitulo%1").arg(i)).toString();
    for (int i = 0; i < 2; ++i)
        d.descripciones[i] = m_datos->Valor(QStringLiteral("TXTTitulo%1").arg(4 + i)).toString();
    // The cells have no length limit of their own: the cut to 15 characters happens here, and the
    // screen keeps the longer text until muestro runs again.
    for (int c = 0; c < ReportesUsuario::kColumnas; ++c)
        for (int l = 0; l < 2; ++l)
            d.encabezados[c][l] =
                m_grilla->item(c % kFilasGrilla, c / kFilasGrilla * 3 + 1 + l)->text().left(15);
}

// Searches again even if Enter in the code field has done so, because the button can be clicked
// straight after typing. Locking the upper panel afterwards keeps the code in the field equal to
// the one looked up, which Aceptar and Eliminar read again.
void FRMReportes::Continuar()
{
    if (codigo().isEmpty())
        return;
    BuscaReporte();
    m_aceptar->setEnabled(true);
    m_panelCabeza->setEnabled(false);
    m_panelDatos->setEnabled(true);
    m_datos->Control(QStringLiteral("TXTTitulo0"))->setFocus();
}

// A successful save leaves the window on the same report, now with deletion allowed; a failed one
// keeps the label and the typed data.
void FRMReportes::Aceptar()
{
    const QString c = codigo();
    if (c.isEmpty())
        return;
    tomo();
    Sistema::RelojDeArena reloj;
    if (m_reporte.Grabo(c, windowTitle())) {
        m_estado->setText(QStringLiteral("Actualizando"));
        m_eliminar->setEnabled(true);
    }
}

void FRMReportes::Eliminar()
{
    if (Dialogos::MsgBox(
            QStringLiteral("Esta opción elimina completamente el reporte. Está Seguro ?"),
            Dialogos::Icono::Pregunta, QStringLiteral("Reportes"), Dialogos::Botones::SiNo,
            Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    if (ReportesUsuario::EliminoReporte(codigo(), windowTitle()))
        Nuevo();
}

// The record is looked up with an empty code and the result ignored; muestro then shows what that
// leaves in Datos. The upper panel has to be enabled before the code field can take the focus.
void FRMReportes::Nuevo()
{
    m_reporte.Busco({});
    m_cabeza->setValor(QStringLiteral("TXTCodigo"), QString());
    muestro();
    m_estado->clear();
    m_panelCabeza->setEnabled(true);
    m_panelDatos->setEnabled(false);
    m_eliminar->setEnabled(false);
    m_aceptar->setEnabled(false);
    m_cabeza->Control(QStringLiteral("TXTCodigo"))->setFocus();
}

void FRMReportes::Renglones()
{
    const QString c = codigo();
    if (c.isEmpty())
        return;
    // The dialog reads the first two characters of this global in its constructor and then clears
    // it, so it must be set immediately before opening. Unsaved changes to the head are not
    // written first.
    RespuestaConsulta = c;
    Ventanas::AbroDialogo(this, QStringLiteral("FRMReportesReng"));
}

// The head table is asked first, so Continuar, being one of its fields, follows that table's rule
// and not the one for buttons below. While a cell is edited the control is the editor, a
// descendant of the grid, hence isAncestorOf.
EfectoEnter FRMReportes::AlEnter(QWidget *control)
{
    if (m_cabeza->Definicion(control) != nullptr)
        return m_cabeza->AlEnter(control);
    if (control == m_grilla || m_grilla->isAncestorOf(control)) {
        m_aceptar->setFocus();
        return EfectoEnter::Queda;
    }
    if (qobject_cast<QPushButton *>(control) != nullptr)
        return EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}
