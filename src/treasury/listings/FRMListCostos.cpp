/*
 * Runs the cost listings from a single window that adapts to a mode left in ParametroFormulario
 * before it is created. The constructor takes the mode, gets the titles and labels that go with
 * it, builds the fields and wires their lookups. Habilito keeps the enabled fields in line with
 * the chosen listing. Aceptar freezes the fields in a request and hands CorroFondos two steps, the
 * date check and the printing, that share it.
 */
#include "FRMListCostos.h"

#include "CamposValores.h"
#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConsultaContable.h"
#include "ConsultaCuentasFondos.h"
#include "ControlesFondos.h"
#include "EditFecha.h"
#include "ListaOpciones.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// Frame titles. Habilito also finds the account and code frames by these texts, so the fields and
// the search must use the same constants.
const QString kFecha = QStringLiteral("Fecha");
const QString kCodigo = QString::fromUtf8("Código");
const QString kCuenta = QString::fromUtf8("Número de Cuenta");

} // namespace

// The mode is taken with std::exchange, which leaves ParametroFormulario empty, so a window opened
// later does not inherit it. The base gets an empty title because the real one depends on the mode
// and is set in the body.
FRMListCostos::FRMListCostos(QWidget *padre)
    : VentanaListado(padre, QStringLiteral("FRMListCostos"), {}),
      m_modo(std::exchange(ParametroFormulario, QString()).trimmed())
{
    const ListadosCostos::Dimension &d = ListadosCostos::DimensionDe(m_modo);
    setWindowTitle(d.titulo);
    using Campos::Tipo;
    ArmoCampos({{{.nombre = QStringLiteral("OPTListado"),
                  .etiqueta = QStringLiteral("&Listados"),
                  .tipo = Tipo::Opciones,
                  .filas = 5},
                 {.nombre = QStringLiteral("OPTMoneda"),
                  .etiqueta = QStringLiteral("&Moneda"),
                  .tipo = Tipo::Opciones,
                  .alLado = true}},
                {{.nombre = QStringLiteral("TXTFechaD"),
                  .etiqueta = QStringLiteral("&Desde"),
                  .tipo = Tipo::Fecha,
                  .marco = kFecha},
                 {.nombre = QStringLiteral("TXTFechaH"),
                  .etiqueta = QStringLiteral("&Hasta"),
                  .tipo = Tipo::Fecha,
                  .alLado = true,
                  .marco = kFecha}},
                CamposRango(QStringLiteral("TXTOPD"), QStringLiteral("TXTOPH"), d.marco, 12),
                {{.nombre = QStringLiteral("COMCodD"),
                  .etiqueta = QStringLiteral("&Desde"),
                  .tipo = Tipo::Combo,
                  .marco = kCodigo},
                 {.nombre = QStringLiteral("COMCodH"),
                  .etiqueta = QStringLiteral("&Hasta"),
                  .tipo = Tipo::Combo,
                  .alLado = true,
                  .marco = kCodigo}},
                CamposRango(QStringLiteral("TXTCtaD"), QStringLiteral("TXTCtaH"), kCuenta, 12),
                {{.nombre = QStringLiteral("CHKDetalle"),
                  .etiqueta = QStringLiteral("D&etalle"),
                  .tipo = Tipo::Casilla}}});
    // The position matters: the index plus one is the listing number that Habilito and Pedido work
    // with, so the summary by voucher code is 4 and the listing by account is 5. The second text
    // changes with the mode. Inserting an entry shifts the numbers after it.
    m_listados = {
        QStringLiteral("Listado por Fecha"), d.mayor, QStringLiteral("Balance de Sumas y Saldos"),
        QString::fromUtf8("Resumen por Cód.Comprobante"), QStringLiteral("Listado por Cuenta")};
    LlenoOpciones(QStringLiteral("OPTListado"), m_listados);
    LlenoOpciones(QStringLiteral("OPTMoneda"),
                  {QStringLiteral("Local"), QStringLiteral("Extranjera")});
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Control<QLineEdit>(QLatin1String(nombre));
    };
    // The fourth character tells the two names apart: 'O' in "TXTOPD" and 'C' in "TXTCtaD".
    // Another field added to this loop would fall into one of these two texts by its own fourth
    // letter.
    for (const char *campo : {"TXTOPD", "TXTCtaD"})
        texto(campo)->setToolTip(campo[3] == 'O'
                                     ? QStringLiteral("Con Click de la derecha Consulta Centros de "
                                                      "Costo")
                                     : QStringLiteral("Con Click de la derecha Consulta Cuentas"));
    texto("TXTOPH")->setToolTip(QStringLiteral("Con Doble Click repite el Centro de Costo Desde"));
    texto("TXTCtaH")->setToolTip(QStringLiteral("Con Doble Click repite la Cuenta Desde"));
    c.Control(QStringLiteral("CHKDetalle"))
        ->setToolTip(QStringLiteral("Agrega al resumen un detalle de movimientos"));

    RutinasSarvel::CargoDatosGenerales();
    auto *codD = c.Control<ComboMultiColumna>(QStringLiteral("COMCodD"));
    auto *codH = c.Control<ComboMultiColumna>(QStringLiteral("COMCodH"));
    RutinasDorsel::CargoComboTablas(*codD, QStringLiteral("12"), 2, 15, QString());
    RutinasDorsel::CargoComboTablas(*codH, QStringLiteral("12"), 2, 15, QString());
    // The range opens from the first code to the last, so it spans the whole table until the user
    // narrows it.
    codD->setListIndex(0);
    codH->setListIndex(codH->ListCount() - 1);
    // The row number is copied and not the code, which works because both combos were loaded with
    // the same arguments and so hold the same rows.
    AlDobleClic(codH, [this, codD, codH] {
        codH->setListIndex(codD->ListIndex());
        RutinasGenerales::PasoSiguienteControl(this);
    });
    EditFecha *desde = &Fecha(QStringLiteral("TXTFechaD"));
    EditFecha *hasta = &Fecha(QStringLiteral("TXTFechaH"));
    // Both fields are passed as the bounds too, so a double click gives each its end of the funds
    // period and neither falls back to today's date.
    CamposValores::PreparoFechas(*this, {desde, hasta}, desde, hasta, m_cancelar);
    PreparoRango(QStringLiteral("TXTOPD"), QStringLiteral("TXTOPH"));
    PreparoRango(QStringLiteral("TXTCtaD"), QStringLiteral("TXTCtaH"));
    for (const char *nombre : {"TXTOPD", "TXTOPH"}) {
        QLineEdit *campo = texto(nombre);
        // The lookup follows the mode, and any mode other than "CC" consults "AN", the same rule
        // that Pedido applies. An empty answer becomes nullopt, so that leaving the lookup without
        // a choice is not taken for a blank code.
        CorridaListado::AlConsultar(*this, *campo, [this, campo]() -> std::optional<QString> {
            const QString elegido =
                RutinasPemrin::ConsultoCuentasContables(
                    m_modo == QLatin1String("CC") ? QStringLiteral("CC") : QStringLiteral("AN"),
                    campo)
                    .trimmed();
            return elegido.isEmpty() ? std::nullopt : std::optional<QString>(elegido);
        });
    }
    for (const char *nombre : {"TXTCtaD", "TXTCtaH"}) {
        QLineEdit *campo = texto(nombre);
        CorridaListado::AlConsultar(*this, *campo, [campo]() -> std::optional<QString> {
            // The answer comes back through a shared variable. It is cleared first so that the
            // result of an earlier lookup cannot pass for this one, and emptied again when it is
            // taken.
            RespuestaConsulta.clear();
            if (!RutinasPemrin::ConsultoCuentasFondos(campo) ||
                RespuestaConsulta.trimmed().isEmpty())
                return std::nullopt;
            return std::exchange(RespuestaConsulta, QString()).trimmed();
        });
    }
    connect(c.Control<ListaOpciones>(QStringLiteral("OPTListado")), &ListaOpciones::Cambio, this,
            &FRMListCostos::Habilito);
    connect(m_aceptar, &QPushButton::clicked, this, &FRMListCostos::Aceptar);
    // The connection above covers later changes alone; this call sets the state for the option the
    // window opens with.
    Habilito();
    // Sized and placed once the combos hold their codes, so that every field shows whole.
    RutinasGenerales::InicializoFormulario(this);
}

// Listing 4 enables the code range, listing 5 the account range, and both of them the detail box;
// listings 1 to 3 enable none of the three. Disabling does not clear a field: its value stays, and
// Pedido reads it all the same, so the printing has to go by the listing number.
void FRMListCostos::Habilito()
{
    const int listado =
        Campos().Control<ListaOpciones>(QStringLiteral("OPTListado"))->ListIndex() + 1;
    Campos().Marco(kCuenta)->setEnabled(listado == 5);
    Campos().Marco(kCodigo)->setEnabled(listado == 4);
    Campos().Control(QStringLiteral("CHKDetalle"))->setEnabled(listado == 4 || listado == 5);
}

ListadosCostos::Pedido FRMListCostos::Pedido() const
{
    const Campos::Tabla &c = Campos();
    const auto texto = [&c](const char *nombre) {
        return c.Control<QLineEdit>(QLatin1String(nombre))->text();
    };
    const auto *listado = c.Control<ListaOpciones>(QStringLiteral("OPTListado"));
    ListadosCostos::Pedido p;
    // The mode is reduced to two values: "CC" stays, and anything else, an empty mode included,
    // becomes "AN".
    p.modo = m_modo == QLatin1String("CC") ? m_modo : QStringLiteral("AN");
    p.listado = listado->ListIndex() + 1;
    // value() gives an empty text instead of failing when no option is chosen and the index is -1;
    // the listing number is then 0.
    p.item = m_listados.value(listado->ListIndex());
    p.desde = Fecha(QStringLiteral("TXTFechaD")).Valor();
    p.hasta = Fecha(QStringLiteral("TXTFechaH")).Valor();
    // Index 1 is the second option, "Extranjera", so the order of the texts given to OPTMoneda
    // decides this.
    p.extranjera = c.Control<ListaOpciones>(QStringLiteral("OPTMoneda"))->ListIndex() == 1;
    p.centroDesde = texto("TXTOPD");
    p.centroHasta = texto("TXTOPH");
    p.codDesde = c.Control<ComboMultiColumna>(QStringLiteral("COMCodD"))->Valor();
    p.codHasta = c.Control<ComboMultiColumna>(QStringLiteral("COMCodH"))->Valor();
    p.ctaDesde = texto("TXTCtaD");
    p.ctaHasta = texto("TXTCtaH");
    p.detalle = c.Control<QCheckBox>(QStringLiteral("CHKDetalle"))->isChecked();
    return p;
}

// The request is taken once, before the checks, and both steps below refer to it, so what is
// printed is what the fields held when the button was pressed. They hold it by reference, so
// CorroFondos has to call them before it returns.
void FRMListCostos::Aceptar()
{
    const ListadosCostos::Pedido p = Pedido();
    CorroFondos(
        p.item, windowTitle(), p.extranjera ? QStringLiteral("E") : QStringLiteral("A"),
        [this, &p] {
            EditFecha &desde = Fecha(QStringLiteral("TXTFechaD"));
            EditFecha &hasta = Fecha(QStringLiteral("TXTFechaH"));
            // The first date that fails gets the focus and false stops the run; the lower one is
            // tried first.
            for (EditFecha *f : {&desde, &hasta})
                if (RutinasPemrin::ValidoFechaMascara(*f) != 0) {
                    RutinasGenerales::DoyFoco(f);
                    return false;
                }
            // Only whether there is a valid period matters here, since the dates printed are those
            // of the request.
            return CorridaListado::PeriodoFondos(desde, hasta, p.item).has_value();
        },
        [&p](RegistroListado &r, const CorridaListado::ValoresFondos &,
             const std::function<bool()> &interrumpo) {
            // The funds values offered to this step go unused: the request already carries every
            // setting the listing needs.
            ListadosCostos::Imprimo(r, p, interrumpo);
        });
}
