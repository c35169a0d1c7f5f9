#include "FRMSeleccion.h"

#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "DatosGenerales.h"
#include "DialogoDeGrilla.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The values of the option list, in the order of its entries.
const QStringList kTiposSeleccion = {QStringLiteral("S"), QStringLiteral("N")};

} // namespace

FRMSeleccion::FRMSeleccion(QWidget *padre)
    : QDialog(padre), Table1(new BrowseGrid(this)), OPTTipo(new ListaOpciones),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setWindowTitle(QStringLiteral("Selección Múltiple"));
    Sistema::RelojDeArena reloj;
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    OPTTipo->AddItem(QStringLiteral("Facturar los seleccionados"));
    OPTTipo->AddItem(QStringLiteral("No Facturar los seleccionados"));
    OPTTipo->setListIndex(0);
    auto *marco = new QGroupBox(QStringLiteral("&Tipo de Selección"));
    (new QVBoxLayout(marco))->addWidget(OPTTipo);
    DialogoDeGrilla::Armo(*this, QStringLiteral("FRMSeleccion"), *Table1, *marco, *CMDAceptar,
                          *CMDCancelar);

    static const DialogoDeGrilla::DisenoColumna columnas[] = {
        {"Cliente", "CLIENTE", ""},
        {"Razón Social", "RAZONSOC", ""},
        {"Número", "NROPED", "&&&&-&&&&&&&&"},
        {"Código", "CODIGO", ""},
        {"Fecha Emisión", "FECEMISION", ""},
        {"Fecha Entrega", "FECRECEP", ""},
        {"Cond.Venta", "CONDVENTA", ""},
        {"% Actualización", "ACTUALIZA", "##0.00"},
        {"Bonificación 1", "BONIFICA1", "##0.00"},
        {"Bonificación 2", "BONIFICA2", "##0.00"},
        {"Vendedor", "VENDEDOR", ""},
        {"Transporte", "TRANSPORTE", ""},
        {"Referencia", "REFERENCIA", ""},
        {"Congela Precio", "CONGELA", ""},
        {"Entrega", "ENTREGA", ""},
        {"Moneda Ingreso", "MONEDAINGR", ""},
        {"Moneda Emisión", "MONEDAEMIS", ""},
        {"Estado", "ESTADO", ""}};
    DialogoDeGrilla::Columnas(*Table1, columnas);

    const auto &p = RutinasGenerales::ParametrosTexto;
    const ConsultasVarias::Seleccion s = ConsultasVarias::ArmoSeleccion(
        p[0], p[1], p[2], p[3], p[4], DatosGenerales.VariosFact == QLatin1String("S"), m_estado);
    setWindowTitle(s.titulo);
    RutinasGenerales::InicializoFormulario(this);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*Table1, s.nombre);
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    DialogoDeGrilla::Abro(*this, m_estado, *Table1, true);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMSeleccion::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta.clear();
        reject();
    });
    Table1->Vista()->installEventFilter(this);
}

FRMSeleccion::~FRMSeleccion() = default;

void FRMSeleccion::Acepto()
{
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    const int cliente = Table1->ColumnaDe(QStringLiteral("CLIENTE"));
    const int numero = Table1->ColumnaDe(QStringLiteral("NROPED"));
    for (int fila : Table1->FilasEnOrdenDeSeleccion()) {
        if (fila < 0 || fila >= Table1->CantidadFilas())
            continue;
        CodigoConsulta += ConsultasVarias::RenglonSeleccion(Table1->Texto(fila, cliente),
                                                            Table1->Texto(fila, numero));
    }
    SubtipoConsulta = kTiposSeleccion.value(OPTTipo->ListIndex());
    accept();
}

bool FRMSeleccion::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == Table1->Vista() && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            CMDAceptar->click();
            return true;
        }
        if (tecla == Qt::Key_Control) {
            ModoOperacion = QStringLiteral("DESC");
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
