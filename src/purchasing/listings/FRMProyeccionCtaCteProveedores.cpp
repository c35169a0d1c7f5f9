#include "FRMProyeccionCtaCteProveedores.h"

#include "CodigosMovimiento.h"
#include "ComboMultiColumna.h"
#include "CorridaListado.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "ListaDeSeleccion.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "RangoDeCodigos.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesDialogos.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasPemrinConsultas.h"
#include "TablaDeCampos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

const QString kNumerosProyeccion = QStringLiteral("Número de Proveedor");
const QString kNombresProyeccion = QStringLiteral("Razón Social");
const QString kAgrupaProyeccion = QStringLiteral("Código Agrupamiento");

} // namespace

FRMProyeccionCtaCteProveedores::FRMProyeccionCtaCteProveedores(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMProyeccionCtaCteProveedores"),
                     ProyeccionProveedores::kTitulo)
{
    using Campos::Tipo;
    std::vector<Campos::Campo> campos;
    const std::pair<const QString *, int> rangos[] = {
        {&kNumerosProyeccion, 20}, {&kNombresProyeccion, 30}, {&kAgrupaProyeccion, 7}};
    campos.push_back({.nombre = QStringLiteral("TXTFechaRef"),
                      .etiqueta = QStringLiteral("&Fecha de Referencia"),
                      .tipo = Tipo::Fecha});
    // The three ranges in frames side by side, each with its bounds one under the other, so
    // that the window fits a laptop's screen.
    int i = 0;
    for (const auto &[marco, largo] : rangos) {
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i),
                          .etiqueta = QStringLiteral("&Desde"),
                          .largo = largo,
                          .alLado = i > 0,
                          .marco = *marco});
        campos.push_back({.nombre = QStringLiteral("TXTCampo%1").arg(i + 1),
                          .etiqueta = QStringLiteral("&Hasta"),
                          .largo = largo,
                          .marco = *marco});
        i += 2;
    }
    ArmoCampos({campos,
                {{.nombre = QStringLiteral("OPTTipo"),
                  .etiqueta = QStringLiteral("&Tipo de Listado"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("PA")},
                 {.nombre = QStringLiteral("COMAnalisis"),
                  .etiqueta = QStringLiteral("&Tipo de Análisis"),
                  .tipo = Tipo::Combo},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda Impresión"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("12")},
                 {.nombre = QStringLiteral("OPTTica"),
                  .etiqueta = QStringLiteral("&Tipo de Cuenta"),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("CDA")},
                 {.nombre = QStringLiteral("OPTOrden"),
                  .etiqueta = QStringLiteral("&Ordenado Por "),
                  .tipo = Tipo::Opciones,
                  .letras = QStringLiteral("NRA")},
                 CampoNivel(),
                 {.nombre = QStringLiteral("TXTSaldo"),
                  .etiqueta = QStringLiteral("&Saldos Mayores"),
                  .tipo = Tipo::Moneda,
                  .mascara = QStringLiteral("###########0.00")},
                 CampoSucursal(),
                 {.nombre = QStringLiteral("CHKSalto"),
                  .etiqueta = QStringLiteral("Salto de &Hoja"),
                  .tipo = Tipo::Casilla},
                 CodigosMovimiento::Campo(QString())}});
    LlenoOpciones(QStringLiteral("OPTTipo"),
                  {QStringLiteral("Proyección"), QStringLiteral("Antiguedad")});
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Moneda Local"), QStringLiteral("Moneda Extranjera")});
    LlenoOpciones(QStringLiteral("OPTTica"),
                  {QStringLiteral("Cuenta Corriente"), QStringLiteral("Documentada"),
                   QStringLiteral("Ambas")});
    LlenoOpciones(
        QStringLiteral("OPTOrden"),
        {QStringLiteral("Número"), QStringLiteral("Razón Social"), QStringLiteral("Agrupamiento")});
    Campos().Control<ListaOpciones>(QStringLiteral("OPTTica"))->setListIndex(2);
    PreparoNivel(QStringLiteral("SPNNivel"), 5);
    Campos().Control<EditFecha>(QStringLiteral("TXTFechaRef"))->setValor(QDate::currentDate());
    CargoSucursales();
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("VORP"))
        CodigosMovimiento::Cargo(*Campos().Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")),
                                 QStringLiteral("PM"));
    else
        Campos().Oculto(QStringLiteral("LSTCodigos"));
    CargoAnalisis();
    PreparoRangoConConsulta(this, Campos().Control<EditTexto>(QStringLiteral("TXTCampo0")),
                            Campos().Control<EditTexto>(QStringLiteral("TXTCampo1")), m_cancelar,
                            QStringLiteral("P"));
    PreparoNombresYAgrupaciones();
    RutinasGenerales::PreparoFecha(*this,
                                   *Campos().Control<EditFecha>(QStringLiteral("TXTFechaRef")),
                                   m_cancelar, Dialogos::Icono::Exclamacion);
    RutinasGenerales::CalculadoraConClicDerecho({Campos().Control(QStringLiteral("TXTSaldo"))});
    // Prepared once its lists are filled, so that it is placed at its full size.
    RutinasGenerales::InicializoFormulario(this);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMProyeccionCtaCteProveedores::Acepto);
    connect(Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo")), &ListaOpciones::Cambio,
            this, [this] { CargoAnalisis(); });
}

FRMProyeccionCtaCteProveedores::~FRMProyeccionCtaCteProveedores() = default;

void FRMProyeccionCtaCteProveedores::PreparoNombresYAgrupaciones()
{
    // A right click opens the supplier lookup: a name field takes the chosen supplier's name, a
    // grouping field keeps what it had; either way the focus moves on. A double click on an
    // upper bound copies its lower bound.
    for (int i = 2; i <= 5; ++i) {
        auto *campo = Campos().Control<EditTexto>(QStringLiteral("TXTCampo%1").arg(i));
        const bool nombre = i < 4;
        CorridaListado::AlConsultar(*this, *campo, [campo, nombre]() -> std::optional<QString> {
            const QString antes = campo->text();
            if (!RutinasPemrin::ConsultoGeneral(*campo, QStringLiteral("P")))
                return std::nullopt;
            return nombre ? RutinasGenerales::ParametrosTexto[0].trimmed() : antes;
        });
        if (i % 2 == 1)
            PreparoRango(QStringLiteral("TXTCampo%1").arg(i - 1),
                         QStringLiteral("TXTCampo%1").arg(i));
    }
}

void FRMProyeccionCtaCteProveedores::CargoAnalisis()
{
    // Projections take their buckets from family 22, agings from family 23.
    const bool antiguedad =
        Campos().Control<ListaOpciones>(QStringLiteral("OPTTipo"))->ListIndex() == 1;
    auto *analisis = Campos().Control<ComboMultiColumna>(QStringLiteral("COMAnalisis"));
    analisis->Clear();
    RutinasDorsel::CargoComboTablas(
        *analisis, antiguedad ? QStringLiteral("23") : QStringLiteral("22"), 2, 30, QString());
}

ProyeccionProveedores::Pedido FRMProyeccionCtaCteProveedores::pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](int i) {
        return c.Valor(QStringLiteral("TXTCampo%1").arg(i)).toString().trimmed();
    };
    ProyeccionProveedores::Pedido p;
    p.numeroDesde = texto(0);
    p.numeroHasta = texto(1);
    p.nombreDesde = texto(2);
    p.nombreHasta = texto(3);
    p.agrupaDesde = texto(4);
    p.agrupaHasta = texto(5);
    p.referencia = c.Valor(QStringLiteral("TXTFechaRef")).toDate();
    p.tipo = c.Letra(QStringLiteral("OPTTipo"));
    p.analisis = c.Valor(QStringLiteral("COMAnalisis")).toString().trimmed();
    p.moneda = c.Letra(QStringLiteral("OPTMoneda"));
    p.cuentas = c.Letra(QStringLiteral("OPTTica"));
    p.orden = c.Letra(QStringLiteral("OPTOrden"));
    p.nivel = c.Control<QSpinBox>(QStringLiteral("SPNNivel"))->value();
    p.saldosMayores = c.Valor(QStringLiteral("TXTSaldo")).toDouble();
    p.sucursal = c.Valor(QStringLiteral("COMSucursal")).toString().trimmed();
    p.saltoDeHoja = c.Control<QCheckBox>(QStringLiteral("CHKSalto"))->isChecked();
    p.codigos =
        CodigosMovimiento::Elegidos(*c.Control<ListaDeSeleccion>(QStringLiteral("LSTCodigos")));
    return p;
}

void FRMProyeccionCtaCteProveedores::Acepto()
{
    const ProyeccionProveedores::Pedido p = pedido();
    if (p.analisis.isEmpty()) {
        Campos().Control(QStringLiteral("COMAnalisis"))->setFocus();
        return;
    }
    ProyeccionProveedores::Cubetas cubetas;
    if (!CorridaListado::PidoSalida(*this) || !ProyeccionProveedores::LeoCubetas(p, cubetas))
        return;
    CorridaListado::Listo(*this, m_corrida,
                          [&](RegistroListado &r, const std::function<bool()> &cancelo) {
                              ProyeccionProveedores::Imprimo(r, p, cubetas, cancelo);
                          });
}
