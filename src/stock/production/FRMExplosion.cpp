/*
 * Explodes a product's composition into raw materials and lets the user mark the ones to hand
 * over. The constructor takes its starting values from the shared parameters, Explotar runs the
 * calculation through m_corrida, and muestro copies the result into m_filas, the array the grid
 * displays. Marks are simply the grid's row selection, which TomoMarcadas turns into the delivered
 * list. Aceptar and the two ways of cancelling report through the shared RespuestaConsulta. The
 * order is fixed: parameters set, window built, explosion run, rows marked, answer given, rows
 * taken.
 */
#include "FRMExplosion.h"

#include "Botonera.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "GrillaArreglo.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGrillaArreglo.h"
#include "TablasCombos.h"
#include "VentanaDocumento.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace EX = ExplosionComposiciones;

namespace {

const QString kTituloExplosion = QStringLiteral("Explosión de Composiciones");

// These positions must follow the order of the column table in the constructor; the last entry is
// the number of columns, not a column.
enum ColumnaExplosion { kColMateria, kColDescripcion, kColUnitaria, kColTotal, kColumnasExplosion };

} // namespace

// m_corrida receives the input panel and two buttons, so it has to stay declared after them in the
// class: members are built in declaration order.
FRMExplosion::FRMExplosion(QWidget *padre)
    : QDialog(padre), m_filas(1, kColumnasExplosion), m_entradas(new QWidget),
      m_producto(new QLineEdit), m_descripcion(new QLabel), m_cantidad(new QLineEdit),
      m_conExplosion(new QCheckBox(QStringLiteral("Con &Explosión"))),
      m_itemsInventario(new QCheckBox(QStringLiteral("&Items Inventarios"))), m_nivel(new QSpinBox),
      m_explotar(new QPushButton(QStringLiteral("E&xplotar"))), m_grilla(new GrillaArreglo),
      m_marcar(new QPushButton(QStringLiteral("&Marcar Todos"))),
      m_desmarcar(new QPushButton(QStringLiteral("Desmarcar &Todos"))),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"))),
      m_corrida(m_entradas, m_aceptar, m_cancelar)
{
    setObjectName(QStringLiteral("FRMExplosion"));
    setWindowTitle(kTituloExplosion);
    m_producto->setObjectName(QStringLiteral("TXTCampo"));
    m_descripcion->setObjectName(QStringLiteral("LBLTexto"));
    m_cantidad->setObjectName(QStringLiteral("TXTCantidad"));
    m_conExplosion->setObjectName(QStringLiteral("CHKExplosion"));
    m_itemsInventario->setObjectName(QStringLiteral("CHKItemInv"));
    m_nivel->setObjectName(QStringLiteral("SPNNivel"));
    m_explotar->setObjectName(QStringLiteral("CMDExplotar"));
    m_grilla->setObjectName(QStringLiteral("Tabla"));
    m_marcar->setObjectName(QStringLiteral("CMDMarcar"));
    m_desmarcar->setObjectName(QStringLiteral("CMDDesmarca"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));

    const struct
    {
        const char *titulo;
        int ancho;
        QString formato;
    } columnas[] = {
        {"Materia Prima", 1600, {}},
        {"Descripción", 4000, {}},
        {"Cantidad Unitaria", 1600,
         VentanaDocumento::MascaraNumero(DatosGenerales.DecimalComposiciones)},
        {"Cantidad Total", 1600, VentanaDocumento::MascaraNumero(DatosGenerales.DecimalCantidades)},
    };
    // An empty format marks a text column, aligned left; one with a number mask goes to the right.
    for (const auto &c : columnas) {
        ColumnaGrilla columna;
        columna.Caption = QString::fromUtf8(c.titulo);
        columna.Width = c.ancho;
        columna.NumberFormat = c.formato;
        columna.Alignment = c.formato.isEmpty() ? Qt::AlignLeft : Qt::AlignRight;
        columna.Locked = true;
        m_grilla->AgregoColumna(columna);
    }
    m_grilla->setSoloLectura(true);
    // With whole rows and multiple selection, each plain click turns one row's mark on or off
    // without losing the others.
    m_grilla->Vista()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grilla->Vista()->setSelectionMode(QAbstractItemView::MultiSelection);
    // The grid works on this member array; code that changes the array afterwards has to call
    // Refresco, as muestro does.
    m_grilla->Enlazo(&m_filas);
    // The grid toolkit's menu only with Shift: a plain right click does nothing here.
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, QStringLiteral("Explosion"), [] {});

    m_nivel->setRange(1, 9);
    m_nivel->setValue(9);
    m_conExplosion->setChecked(true);
    auto *opciones = new QGroupBox(QStringLiteral("Opciones"));
    auto *enOpciones = new QFormLayout(opciones);
    enOpciones->addRow(m_conExplosion);
    enOpciones->addRow(m_itemsInventario);
    enOpciones->addRow(QStringLiteral("&Nivel de Explosión"), m_nivel);

    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("&Producto"), m_producto);
    datos->addRow(QString(), m_descripcion);
    datos->addRow(QStringLiteral("Ca&ntidad A Producir"), m_cantidad);
    auto *arriba = new QHBoxLayout(m_entradas);
    arriba->setContentsMargins(0, 0, 0, 0);
    arriba->addLayout(datos, 1);
    arriba->addWidget(opciones);
    arriba->addWidget(m_explotar, 0, Qt::AlignBottom);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_entradas);
    todo->addWidget(m_grilla, 1);
    todo->addLayout(FilaALaDerecha({m_marcar, m_desmarcar, m_aceptar, m_cancelar}));

    // The shared parameters are read once, here, so the caller must fill them before constructing
    // the window.
    m_producto->setText(RutinasGenerales::ParametrosTexto[1].trimmed());
    m_descripcion->setText(RutinasGenerales::ParametrosTexto[2].trimmed());
    m_cantidad->setText(RutinasGenerales::FormateoNumero(RutinasGenerales::ParametrosNumero[1],
                                                         DatosGenerales.DecimalCantidades));
    // An answer left by an earlier opening must not be read as this one's.
    RespuestaConsulta.clear();
    // There is nothing to mark before the explosion; Explotar turns the grid and the two marking
    // buttons on when its run ends.
    for (QWidget *w : {static_cast<QWidget *>(m_grilla), static_cast<QWidget *>(m_marcar),
                       static_cast<QWidget *>(m_desmarcar), static_cast<QWidget *>(m_aceptar)})
        w->setEnabled(false);

    // Turning the explosion off puts the level back to 9 and locks it; turning it on again unlocks
    // it with 9 still there.
    connect(m_conExplosion, &QCheckBox::toggled, this, [this](bool con) {
        // Without explosion no level plays a part.
        if (!con)
            m_nivel->setValue(9);
        m_nivel->setEnabled(con);
    });
    connect(m_producto, &QLineEdit::editingFinished, this, [this] {
        if (!m_producto->text().trimmed().isEmpty())
            RutinasSarvel::CompletoCodigoNiveles(*m_producto, QStringLiteral("A"));
    });
    // The text goes to a number and back, so the field shows the quantity with the installation's
    // decimals, as the value that came in the parameters is shown.
    connect(m_cantidad, &QLineEdit::editingFinished, this, [this] {
        m_cantidad->setText(
            RutinasGenerales::FormateoNumero(RutinasGenerales::ConviertoNumero(m_cantidad->text()),
                                             DatosGenerales.DecimalCantidades));
    });
    AlClicDerecho(m_producto, [this](Qt::KeyboardModifiers) { consultoProducto(); });
    connect(m_explotar, &QPushButton::clicked, this, &FRMExplosion::Explotar);
    connect(m_marcar, &QPushButton::clicked, this, [this] { m_grilla->Vista()->selectAll(); });
    connect(m_desmarcar, &QPushButton::clicked, this,
            [this] { m_grilla->Vista()->clearSelection(); });
    connect(m_aceptar, &QPushButton::clicked, this, &FRMExplosion::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &FRMExplosion::Cancelar);
    resize(860, 480);
    RutinasGenerales::InicializoFormulario(this);
}

FRMExplosion::~FRMExplosion() = default;

// Looks a product up and leaves the focus on the quantity, the next thing to enter. CodigoConsulta
// works both ways: it takes "A" into the lookup and brings the chosen code back, and the exchange
// empties it for the next one.
void FRMExplosion::consultoProducto()
{
    // Once Explotar has closed the input panel its children count as disabled too, so the lookup
    // cannot change the product under rows already calculated.
    if (!m_producto->isEnabled())
        return;
    CodigoConsulta = QStringLiteral("A");
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    if (codigo.isEmpty())
        return;
    m_producto->setText(codigo);
    m_cantidad->setFocus();
}

// Checks the product and the quantity, runs the explosion and shows what came of it. A failed
// check puts the focus on the field at fault and leaves the inputs open for another try.
void FRMExplosion::Explotar()
{
    const QString producto = m_producto->text().trimmed();
    if (!EX::TieneComposicion(producto, Gestion())) {
        m_producto->setFocus();
        return;
    }
    const double cantidad = RutinasGenerales::ConviertoNumero(m_cantidad->text());
    if (cantidad == 0) {
        m_cantidad->setFocus();
        return;
    }
    EX::Opciones opciones;
    opciones.conExplosion = m_conExplosion->isChecked();
    opciones.itemsInventario = m_itemsInventario->isChecked();
    opciones.nivel = m_nivel->value();
    EX::Resultado r;
    // The lambda writes to the local result by reference, and muestro reads it right after, so the
    // run must be over when Corro returns. The confirmation comes second in the condition: it is
    // asked only when a cancellation was requested, and answering No, the default, lets the
    // explosion go on.
    m_corrida.Corro([&](const std::function<bool()> &cancelacionPedida) {
        r = EX::Exploto(producto, cantidad, opciones, Gestion(), [&cancelacionPedida] {
            return cancelacionPedida() &&
                   Dialogos::MsgBox(QStringLiteral("Está seguro que desea\ncancelar la explosión?"),
                                    Dialogos::Icono::Pregunta, kTituloExplosion,
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        });
    });
    // One explosion per opening: the product, the quantity and the options stay closed.
    m_entradas->setEnabled(false);
    muestro(r);
    for (QWidget *w : std::initializer_list<QWidget *>{m_grilla, m_marcar, m_desmarcar})
        w->setEnabled(true);
}

// Reports how the run ended, then the compositions left out, and then loads the rows. Neither
// message stops the loading: the rows that did come are shown even after a run with an end
// message.
void FRMExplosion::muestro(const EX::Resultado &r)
{
    const QString fin = EX::MensajeDeFin(r.fin);
    if (!fin.isEmpty())
        Dialogos::MsgBox(fin, Dialogos::Icono::Critico, kTituloExplosion);
    // A composition whose units are 0 cannot be divided: the rest was exploded without it.
    if (!r.sinUnidades.isEmpty())
        Dialogos::MsgBox(QStringLiteral("No se explotaron las composiciones de unidades cero: ") +
                             r.sinUnidades.join(QStringLiteral(", ")) + QLatin1Char('.'),
                         Dialogos::Icono::Exclamacion, kTituloExplosion);
    // Without rows the grid keeps the single blank line it was built with; TomoMarcadas skips it
    // because it has no code.
    if (r.filas.empty())
        return;
    m_filas.Redimensiono(int(r.filas.size()), kColumnasExplosion);
    for (int f = 0; f < int(r.filas.size()); ++f) {
        const EX::MateriaPrima &m = r.filas[std::size_t(f)];
        m_filas(f, kColMateria) = m.codigo;
        m_filas(f, kColDescripcion) = m.descripcion;
        // Numbers are stored as text: the column's mask takes care of the display, and
        // TomoMarcadas converts the total back to a number.
        m_filas(f, kColUnitaria) = RutinasGenerales::TextoNumero(m.unitaria);
        m_filas(f, kColTotal) = RutinasGenerales::TextoNumero(m.total);
    }
    m_grilla->Refresco();
}

void FRMExplosion::Aceptar()
{
    if (m_grilla->FilasSeleccionadas().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ningúna materia prima."),
                         Dialogos::Icono::Exclamacion, kTituloExplosion);
        m_grilla->setFocus();
        return;
    }
    // The answer is set before hiding, because hiding a dialog opened with exec ends its loop and
    // the caller goes on to read it.
    RespuestaConsulta = QStringLiteral("Aceptar");
    hide();
}

void FRMExplosion::Cancelar()
{
    // A false result means that the window has to stay, so no answer is left and nothing closes.
    if (!m_corrida.Cancelo())
        return;
    RespuestaConsulta = QStringLiteral("Cancelar");
    reject();
}

void FRMExplosion::closeEvent(QCloseEvent *evento)
{
    // The close box is a cancel: during a run it asks to stop it first.
    if (!m_corrida.Cancelo()) {
        evento->ignore();
        return;
    }
    // Set after the run has agreed to stop, so an ignored close leaves the answer untouched.
    RespuestaConsulta = QStringLiteral("Cancelar");
    QDialog::closeEvent(evento);
}

// Returns the marked materials and clears their marks, so a second call without new marks returns
// an empty list. Row numbers outside the array are skipped.
std::vector<FRMExplosion::Entregada> FRMExplosion::TomoMarcadas()
{
    std::vector<Entregada> entregadas;
    QItemSelectionModel *seleccion = m_grilla->Vista()->selectionModel();
    for (const int f : m_grilla->FilasEnOrdenDeSeleccion()) {
        if (f < 0 || f >= m_filas.Filas())
            continue;
        // Unmarked before the code is checked, so a blank row loses its mark as well. With row 4
        // and then a blank row 1 marked, both end unmarked and only row 4 is delivered.
        seleccion->select(m_grilla->Vista()->model()->index(f, 0),
                          QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        if (m_filas(f, kColMateria).trimmed().isEmpty())
            continue;
        entregadas.push_back({m_filas(f, kColMateria).trimmed(), m_filas(f, kColDescripcion),
                              RutinasGenerales::ConviertoNumero(m_filas(f, kColTotal))});
    }
    return entregadas;
}
