/*
 * Builds the fixture window in a fixed sequence. A table of field descriptions is turned into
 * controls before the constructor body runs. The body then fetches each control by name into its
 * typed pointer, puts the fields inside the panel and stacks title, panel and grid. The grid is
 * bound to an array that the window itself owns, and the general preparation of the form closes
 * the sequence. Tests then work through the public pointers and the values that the right-click
 * handler leaves.
 */
#include "VentanaDePrueba.h"

#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "ListaOpciones.h"
#include "Panel.h"
#include "RutinasGeneralesFormularios.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesTeclado.h"
#include "TablaDeCampos.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The names given here are the keys that the constructor passes to Control, and the tipo of each
// entry has to suit the class asked for there. A field renamed or retyped here must be changed in
// both places.
std::vector<Campos::Campo> campos()
{
    using Campos::Tipo;
    return {
        {.nombre = QStringLiteral("TXTCodigo"),
         .etiqueta = QStringLiteral("&Código"),
         .tipo = Tipo::Texto,
         .largo = 8},
        {.nombre = QStringLiteral("TXTCantidad"),
         .etiqueta = QStringLiteral("Ca&ntidad"),
         .tipo = Tipo::Numero,
         .mascara = QStringLiteral("######0.00")},
        {.nombre = QStringLiteral("TXTImporte"),
         .etiqueta = QStringLiteral("&Importe"),
         .tipo = Tipo::Moneda,
         .mascara = QStringLiteral("#########0.00")},
        {.nombre = QStringLiteral("TXTFecha"),
         .etiqueta = QStringLiteral("&Fecha"),
         .tipo = Tipo::Fecha},
        {.nombre = QStringLiteral("COMProvincia"),
         .etiqueta = QStringLiteral("&Provincia"),
         .tipo = Tipo::Combo},
        {.nombre = QStringLiteral("SPNCopias"),
         .etiqueta = QStringLiteral("Co&pias"),
         .tipo = Tipo::Giro},
        {.nombre = QStringLiteral("OPTOrden"),
         .etiqueta = QStringLiteral("&Orden"),
         .tipo = Tipo::Opciones},
    };
}

} // namespace

VentanaDePrueba::VentanaDePrueba(const QString &formulario, QWidget *parent)
    : QWidget(parent), m_campos(std::make_unique<Campos::Tabla>(this, campos()))
{
    // The object name is the caller's, so a test can build the same window under another form
    // name.
    setObjectName(formulario);
    setWindowTitle(QStringLiteral("Ventana de Prueba"));
    codigo = m_campos->Control<EditTexto>(QStringLiteral("TXTCodigo"));
    cantidad = m_campos->Control<EditNumero>(QStringLiteral("TXTCantidad"));
    importe = m_campos->Control<EditMoneda>(QStringLiteral("TXTImporte"));
    fecha = m_campos->Control<EditFecha>(QStringLiteral("TXTFecha"));
    provincia = m_campos->Control<ComboMultiColumna>(QStringLiteral("COMProvincia"));
    copias = m_campos->Control<QSpinBox>(QStringLiteral("SPNCopias"));
    orden = m_campos->Control<ListaOpciones>(QStringLiteral("OPTOrden"));
    // Each row holds a code and a name parted by a semicolon; fromUtf8 is needed for the accent in
    // "Córdoba".
    for (const char *fila : {"01;Buenos Aires", "02;Córdoba", "11;Central"})
        provincia->AddItem(QString::fromUtf8(fila));
    // A spin box moves its value into a new range, so one that stood at 0 shows 1 from here on.
    copias->setRange(1, 5);
    orden->AddItem(QStringLiteral("Por Código"));
    orden->AddItem(QStringLiteral("Por Nombre"));
    orden->setListIndex(0);

    titulo = new QLabel(QStringLiteral("Datos del Comprobante"), this);
    titulo->setObjectName(QStringLiteral("LBLTitulo"));
    QFont letra = titulo->font();
    letra.setBold(true);
    titulo->setFont(letra);
    panel = new Panel(this);
    panel->setObjectName(QStringLiteral("PNLDatos"));
    auto *dentro = new QVBoxLayout(panel);
    // Adding this layout to the panel's own makes the panel the parent of the field widgets in it,
    // although the table was built on the window.
    dentro->addLayout(m_campos->Disposicion());

    grilla = new GrillaArreglo(this);
    grilla->setObjectName(QStringLiteral("Tabla"));
    // The mask has 4 and 8 places for the 12 digits of the value: 000100001234 reads as
    // 0001-00001234.
    grilla->AgregoColumna({.DataField = QStringLiteral("COMPROBANTE"),
                           .Caption = QStringLiteral("Comprobante"),
                           .Width = 1800,
                           .NumberFormat = QStringLiteral("&&&&-&&&&&&&&")});
    grilla->AgregoColumna({.DataField = QStringLiteral("SUCURSAL"),
                           .Caption = QStringLiteral("Sucursal"),
                           .Width = 900,
                           .NumberFormat = QStringLiteral("&&&&")});
    grilla->AgregoColumna({.DataField = QStringLiteral("NOMBRE"),
                           .Caption = QStringLiteral("Nombre"),
                           .Width = 2200});
    grilla->AgregoColumna({.DataField = QStringLiteral("IMPORTE"),
                           .Caption = QStringLiteral("Importe"),
                           .Width = 1500,
                           .NumberFormat = QStringLiteral("##########,##0.00"),
                           .Alignment = Qt::AlignRight});
    // The first index is the line and the second the column, in the order the columns were added.
    // Only two of the three lines are written, so the last one stays blank.
    lineas(0, 0) = QStringLiteral("000100001234");
    lineas(0, 1) = QStringLiteral("0001");
    lineas(0, 2) = QStringLiteral("Alfa");
    lineas(0, 3) = QStringLiteral("1234,5");
    lineas(1, 0) = QStringLiteral("000200000077");
    lineas(1, 1) = QStringLiteral("0002");
    lineas(1, 2) = QStringLiteral("Beta");
    lineas(1, 3) = QStringLiteral("10");
    grilla->Enlazo(&lineas);

    auto *todo = new QVBoxLayout(this);
    todo->addWidget(titulo);
    todo->addWidget(panel);
    // The stretch of 1 gives the grid the spare height.
    todo->addWidget(grilla, 1);
    resize(520, 520);

    // The code field's right-click action: a lookup that reads the preset the keys leave.
    AlClicDerecho(codigo, [this](Qt::KeyboardModifiers) {
        ++clicsDerechos;
        // Copied at the moment of the click, so a test can still read it after the global changes.
        presetAlClic = AccionConsulta;
    });
    // Comes last, when the fields, the title and the grid's columns are all in place.
    RutinasGenerales::InicializoFormulario(this);
}

// Defined here because unique_ptr needs the complete Campos::Tabla to delete it, and the header
// only declares that class.
VentanaDePrueba::~VentanaDePrueba() = default;

QList<QWidget *> VentanaDePrueba::Orden() const
{
    // This local list hides the member of the same name, which is the options control.
    QList<QWidget *> orden = m_campos->OrdenDeTabulacion();
    // The view inside the grid goes in the list, not the grid widget around it.
    orden.append(grilla->Vista());
    return orden;
}
