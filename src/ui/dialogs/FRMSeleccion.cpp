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
    : DialogoDeGrilla(padre), OPTTipo(new ListaOpciones)
{
    setWindowTitle(QStringLiteral("Selección Múltiple"));
    Sistema::RelojDeArena reloj;
    OPTTipo->setObjectName(QStringLiteral("OPTTipo"));
    OPTTipo->AddItem(QStringLiteral("Facturar los seleccionados"));
    OPTTipo->AddItem(QStringLiteral("No Facturar los seleccionados"));
    OPTTipo->setListIndex(0);
    auto *marco = new QGroupBox(QStringLiteral("&Tipo de Selección"));
    (new QVBoxLayout(marco))->addWidget(OPTTipo);
    Armo(QStringLiteral("FRMSeleccion"), *marco);

    static const DisenoColumna columnas[] = {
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
    Columnas(columnas);

    const auto &p = RutinasGenerales::ParametrosTexto;
    const ConsultasVarias::Seleccion s = ConsultasVarias::ArmoSeleccion(
        p[0], p[1], p[2], p[3], p[4], DatosGenerales.VariosFact == QLatin1String("S"), m_estado);
    setWindowTitle(s.titulo);
    RutinasGenerales::InicializoFormulario(this);
    ConfiguracionGrilla::CargoConfiguracionGrilla(*Table1, s.nombre);
    CodigoConsulta.clear();
    SubtipoConsulta.clear();
    Abro(true);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMSeleccion::Acepto);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        CodigoConsulta.clear();
        reject();
    });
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

bool FRMSeleccion::TeclaDeGrilla(const QKeyEvent &tecla)
{
    if (tecla.key() != Qt::Key_Control)
        return false;
    ModoOperacion = QStringLiteral("DESC");
    return true;
}
