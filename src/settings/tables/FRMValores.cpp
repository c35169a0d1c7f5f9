/*
 * Builds the funds-tables window from data: a builder function per tab fills a Familia with its
 * key, its fields and its hooks, and FRMValores hands the list to EditorTablas, which runs the
 * tabs from it. A field gives the row and position of the stored line where its control's value is
 * packed. The hooks add what a field cannot state: captions, enabling, checks before saving and
 * last changes to the values to be written. Hooks find controls by name, so a name has to match
 * its field exactly. Datanet differs, handing its work to a page of its own.
 */
#include "FRMValores.h"

#include "ClicDerecho.h"
#include "ClsPlanctas.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "ConsultasTablas.h"
#include "DatanetFondos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "FuncionTablas.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesControles.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace TablasCodificadas;

namespace {

// Tab numbers, in the same order as the list Familias() returns. The window compares them with the
// current tab index and with FamiliaDe, so a tab added or moved in one place has to be added or
// moved in the other.
enum Tab {
    Bancos,
    ValoresTab,
    Feriados,
    Extractos,
    SeleccionCuentas,
    Textos,
    ModelosCheques,
    CuentasFondos,
    DatanetTab,
    Chequeras
};

// Name under which the cheque designer is asked for when the assistant button is pressed.
const QString kFormatoCheque = QStringLiteral("FRMFormatoCheque");

// Option group stored as a single character. Each element is written "caption;value", so
// "Débito;D" shows Débito and stores D. An empty inicial means that no option is proposed.
Campo opciones(const QString &nombre, const QString &etiqueta, int posicion,
               const QStringList &elementos, const QString &inicial)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Opciones,
            .posicion = posicion,
            .ancho = 1,
            .elementos = elementos,
            .inicial = inicial};
}

// Check box stored in one character of the line. The row defaults to 0, which suits the tables
// kept in a single row; the cheque models write their check boxes out in full because they also
// need a page or a frame.
Campo casilla(const QString &nombre, const QString &etiqueta, int posicion, int fila = 0)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Casilla,
            .empaque = Empaque::Casilla,
            .fila = fila,
            .posicion = posicion,
            .ancho = 1};
}

// A box that names a funds account: the right button opens the funds-account lookup.
void conConsultaFondos(EditorTablas &e, const QString &nombre)
{
    // The control has to exist already as a QLineEdit, which is why the builders call this from
    // their alCargar hooks and not while they describe the fields.
    ConsultasTablas::ConConsultaFondos(e.Control<QLineEdit>(nombre));
}

// Banks: a three-character code and one stored line with the name, the two funds accounts and the
// tax number.
Familia bancos()
{
    Familia f;
    f.titulo = QStringLiteral("Bancos");
    f.familia = QStringLiteral("35");
    f.anchoCodigo = 3;
    f.clave = {{.campo = QStringLiteral("TXTCodBanco"),
                .normalizacion = Normalizacion::ComoSeEscribe,
                .ancho = 3,
                .blancoEsCodigo = true}};
    // Positions count from 1 and the ranges must not overlap: the name takes 1 to 30, the accounts
    // 32 to 43 and 50 to 61, the tax number 65 to 79. Moving one of them would misread the lines
    // already stored.
    f.campos = {
        CampoClave(QStringLiteral("TXTCodBanco"), QStringLiteral("Código")),
        CampoTexto(QStringLiteral("TXTDescBanco"), QStringLiteral("Nombre"), 1, 30),
        CampoTexto(QStringLiteral("TXTCtaML"), QStringLiteral("Cuenta Moneda Local"), 32, 12),
        CampoTexto(QStringLiteral("TXTCtaME"), QStringLiteral("Cuenta Moneda Extranjera"), 50, 12),
        CampoTexto(QStringLiteral("TXTCUIT"), QStringLiteral("C.U.I.T."), 65, 15)};
    f.alCargar = [](EditorTablas &e) {
        // The caption of the tax number comes from the general setting; when that is blank or only
        // spaces, the box keeps "C.U.I.T." instead of losing its caption.
        const QString caption = EtiquetaIdTributaria.trimmed();
        e.Etiqueta(QStringLiteral("TXTCUIT"))
            ->setText(caption.isEmpty() ? QStringLiteral("C.U.I.T.") : caption);
        conConsultaFondos(e, QStringLiteral("TXTCtaML"));
        conConsultaFondos(e, QStringLiteral("TXTCtaME"));
    };
    return f;
}

// Cards fix the origin (customers' coupons), "none" fixes none; the card data is only for
// cards.
void controloTipoValor(EditorTablas &e)
{
    // The type letter is the value part of the OPTTipoCDT elements: C cheques, D documents, T
    // cards, N none.
    const QString tipo = e.ValorDe(QStringLiteral("OPTTipoCDT")).texto;
    QWidget *procedencia = e.Control(QStringLiteral("OPTProcedencia"));
    if (tipo == QLatin1String("T") || tipo == QLatin1String("N")) {
        // The origin is set before its control is disabled: T gives C and N gives N. Going back to
        // cheques or documents enables the control again but does not restore the earlier origin,
        // so the user sees the one that was forced.
        e.PongoValor(
            QStringLiteral("OPTProcedencia"),
            ValorTexto(tipo == QLatin1String("T") ? QStringLiteral("C") : QStringLiteral("N")));
        procedencia->setEnabled(false);
    } else {
        procedencia->setEnabled(true);
    }
    // Disabling leaves the contents as they are. A commission typed for a card stays in its box
    // when the type changes to cheques.
    for (const char *n : {"TXTComision", "SPNCuotas", "TXTDias", "TXTRest"})
        e.Control(QString::fromLatin1(n))->setEnabled(tipo == QLatin1String("T"));
}

// With more than one instalment the days are those of the first one and of the others.
void cambioCuotas(EditorTablas &e)
{
    // Zero and one instalment are treated alike, as a single payment; the second days box appears
    // from two on.
    const bool varias = e.ValorDe(QStringLiteral("SPNCuotas")).numero > 1;
    e.Etiqueta(QStringLiteral("TXTDias"))
        ->setText(varias ? QStringLiteral("Días primera cuota")
                         : QStringLiteral("Días de acreditación"));
    e.MuestroCampo(QStringLiteral("TXTRest"), varias);
    // The hidden box is also put to zero, so that days typed while there were several instalments
    // do not stay behind unseen. Going from 3 instalments to 1 loses what TXTRest held.
    if (!varias)
        e.PongoValor(QStringLiteral("TXTRest"), ValorNumero(0));
}

// Kinds of payment value, keyed by two characters. The type drives the origin and the card boxes
// through controloTipoValor, and the instalments drive the days boxes through cambioCuotas; both
// are run again whenever the hooks load, clear or show an entry in a way that can change what they
// depend on.
Familia valores()
{
    Familia f;
    f.titulo = QStringLiteral("Valores");
    f.familia = QStringLiteral("34");
    f.anchoCodigo = 2;
    f.clave = {{.campo = QStringLiteral("TXTCodValor"),
                .normalizacion = Normalizacion::ComoSeEscribe,
                .ancho = 2,
                .blancoEsCodigo = true}};
    // Days box of three digits without decimals, which differs from its fellows only in name,
    // caption, position and frame.
    const auto dias = [](const QString &nombre, const QString &etiqueta, int posicion,
                         const QString &marco) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .control = Control::Numero,
                     .empaque = Empaque::Numero,
                     .posicion = posicion,
                     .ancho = 3,
                     .conserva = true,
                     .decimales = 0,
                     .marco = marco};
    };
    const QString tarjetas = QStringLiteral("Datos de las Tarjetas");
    const QString fijos = QStringLiteral("Días fijos de Cobro");
    f.campos = {
        CampoClave(QStringLiteral("TXTCodValor"), QStringLiteral("Código")),
        {.nombre = QStringLiteral("TXTDescValor"),
         .etiqueta = QStringLiteral("Nombre"),
         .posicion = 1,
         .ancho = 15,
         .ranura = {'A', 1}},
        {.nombre = QStringLiteral("OPTProcedencia"),
         .etiqueta = QStringLiteral("Procedencia"),
         .control = Control::Opciones,
         .posicion = 16,
         .ancho = 1,
         .ranura = {'A', 2},
         .elementos = {QStringLiteral("Propios;P"), QStringLiteral("Clientes;C"),
                       QStringLiteral("Ninguno;N")},
         .inicial = QStringLiteral("P")},
        {.nombre = QStringLiteral("SPNDigitos"),
         .etiqueta = QStringLiteral("Dígitos Comprobante"),
         .control = Control::Giro,
         .posicion = 17,
         .ancho = 1,
         .inicial = QStringLiteral("3"),
         .minimo = 3,
         .maximo = 8},
        {.nombre = QStringLiteral("OPTTipoCDT"),
         .etiqueta = QStringLiteral("Tipo de Valor"),
         .control = Control::Opciones,
         .posicion = 18,
         .ancho = 1,
         .ranura = {'A', 3},
         .elementos = {QStringLiteral("Cheques;C"), QStringLiteral("Documentos;D"),
                       QStringLiteral("Tarjetas;T"), QStringLiteral("Ninguno;N")},
         .inicial = QStringLiteral("C")},
        {.nombre = QStringLiteral("TXTComision"),
         .etiqueta = QStringLiteral("Comisión"),
         .control = Control::Numero,
         .empaque = Empaque::Numero,
         .posicion = 19,
         .ancho = 7,
         .conserva = true,
         .decimales = 4,
         .marco = tarjetas},
        // One digit is stored: nine instalments at most.
        {.nombre = QStringLiteral("SPNCuotas"),
         .etiqueta = QStringLiteral("Cuotas"),
         .control = Control::Giro,
         .posicion = 26,
         .ancho = 1,
         .conserva = true,
         .minimo = 0,
         .maximo = 9,
         .marco = tarjetas},
        dias(QStringLiteral("TXTDias"), QStringLiteral("Días de Acreditación"), 27, tarjetas),
        dias(QStringLiteral("TXTRest"), QStringLiteral("Días Cuotas Restantes"), 30, tarjetas),
    };
    // Four boxes of three characters one after the other: TXTDiasF0 to TXTDiasF3, captioned 1 to
    // 4, at 33, 36, 39 and 42. The last one ends at 44, ahead of the voucher type at 46, so a
    // fifth box would run into it.
    for (int i = 0; i < 4; ++i)
        f.campos.push_back(
            dias(QStringLiteral("TXTDiasF%1").arg(i), QString::number(i + 1), 33 + 3 * i, fijos));
    f.campos.push_back({.nombre = QStringLiteral("COMTipTab"),
                        .etiqueta = QStringLiteral("Comprobante"),
                        .control = Control::Combo,
                        .posicion = 46,
                        .ancho = 2,
                        .ranura = {'A', 4},
                        .conserva = true});
    f.campos.push_back({.nombre = QStringLiteral("SPNumeracion"),
                        .etiqueta = QStringLiteral("Numeración"),
                        .control = Control::Giro,
                        .posicion = 49,
                        .ancho = 1,
                        .conserva = true,
                        .minimo = 1,
                        .maximo = 8});
    // valorPrimero tells that the elements put the value ahead of the caption, "1;Depósitos...",
    // the reverse of the option groups. "Ninguno" stores a blank and comes first, which alCargar
    // and alMostrar count on when they select index 0.
    f.campos.push_back(
        {.nombre = QStringLiteral("COMMedioDePago"),
         .etiqueta = QStringLiteral("Medios de Pago"),
         .control = Control::Combo,
         .posicion = 51,
         .ancho = 1,
         .elementos = {QStringLiteral(" ;Ninguno"),
                       QStringLiteral("1;Depósitos en cuentas de entidades financieras"),
                       QStringLiteral("2;Giros o transferencias bancarias"),
                       QStringLiteral("3;Cheques o cheques cancelatorios"),
                       QStringLiteral("4;Tarjeta de crédito, compra o débito"),
                       QStringLiteral("5;Factura de crédito"), QStringLiteral("6;Endoso de cheque"),
                       QStringLiteral("7;Otros procedimientos autorizados")},
         .valorPrimero = true,
         .conserva = true});
    f.alCargar = [](EditorTablas &e) {
        auto *tipos = e.Control<ComboMultiColumna>(QStringLiteral("COMTipTab"));
        RutinasSarvel::CargoComboTiposComprobante(*tipos, 1);
        // With no voucher types loaded there is no row to select, and -1 leaves the combo without
        // a choice.
        tipos->setCurrentIndex(tipos->count() > 0 ? 0 : -1);
        auto *medios = e.Control<ComboMultiColumna>(QStringLiteral("COMMedioDePago"));
        medios->setCurrentIndex(0);
        // The editor is the context object of both connections, so they end with it and the
        // captured reference is not used after the editor is gone.
        QObject::connect(e.Control<ListaOpciones>(QStringLiteral("OPTTipoCDT")),
                         &ListaOpciones::Cambio, &e, [&e] { controloTipoValor(e); });
        QObject::connect(e.Control<QSpinBox>(QStringLiteral("SPNCuotas")), &QSpinBox::valueChanged,
                         &e, [&e] { cambioCuotas(e); });
        // A spin box signals only when its value changes, so the first state of the captions and
        // of the second days box has to be set by hand.
        cambioCuotas(e);
    };
    // Clearing may bring back another type, so the enabled boxes are worked out again from the
    // type that is left.
    f.alLimpiar = [](EditorTablas &e) { controloTipoValor(e); };
    f.alMostrar = [](EditorTablas &e) {
        // A stored line without a means of payment selects "Ninguno".
        auto *medios = e.Control<ComboMultiColumna>(QStringLiteral("COMMedioDePago"));
        // An index below zero means that the stored character matched none of the elements, as
        // happens with lines that never had this field filled.
        if (medios->currentIndex() < 0)
            medios->setCurrentIndex(0);
        // Both run after the stored values are in their controls, since they read the type and the
        // instalments from there. Run earlier, they would set the boxes by the entry shown before.
        controloTipoValor(e);
        cambioCuotas(e);
    };
    // The fixed origin and the card data are written as they stand, disabled or not.
    f.completo = [](const EditorTablas &, Valores &v) {
        for (const char *n : {"OPTProcedencia", "TXTComision", "SPNCuotas", "TXTDias"})
            v[QString::fromLatin1(n)].activo = true;
    };
    return f;
}

// Holidays, keyed by month and day without a year. The day and month boxes belong to the key
// alone, so Empaque::Ninguno keeps them out of the stored line, which holds just the description.
Familia feriados()
{
    Familia f;
    f.titulo = QStringLiteral("Feriados");
    f.familia = QStringLiteral("70");
    f.anchoCodigo = 4;
    // The list needs five characters for a code of four, because it shows a slash between day and
    // month.
    f.anchoCodigoEnLista = 5;
    f.anchoFuncionEnLista = 30;
    f.tituloFechaInvalida = QStringLiteral("Control de Fecha");
    // Month goes ahead of day in the key, so that codes compare in calendar order: 31 January is
    // "0131" and 1 February is "0201". On the screen the day box comes first all the same.
    f.clave = {{QStringLiteral("TXTMesFeriado"), Normalizacion::Ceros, 2},
               {QStringLiteral("TXTDiaFeriado"), Normalizacion::Ceros, 2}};
    f.campos = {{.nombre = QStringLiteral("TXTDiaFeriado"),
                 .etiqueta = QStringLiteral("Día"),
                 .empaque = Empaque::Ninguno,
                 .inicial = QStringLiteral("00")},
                {.nombre = QStringLiteral("TXTMesFeriado"),
                 .etiqueta = QStringLiteral("Mes"),
                 .empaque = Empaque::Ninguno,
                 .inicial = QStringLiteral("00")},
                CampoTexto(QStringLiteral("TXTDescFeriado"), QStringLiteral("Descripción"), 1, 30)};
    // The key holds month and day; the list shows day/month.
    f.codigoEnLista = [](const QString &codigo) -> QString {
        // Code "1225" is shown as "25/12": the two characters from index 2, the slash, then the
        // first two.
        return codigo.mid(2, 2) + QLatin1Char('/') + codigo.left(2);
    };
    f.codigoDeLista = [](const QString &linea) -> QString {
        // The reverse of codigoEnLista: "25/12" gives "12" from index 3 and "25" from the left, so
        // "1225" again. The two must change together, or the line chosen in the list would lead to
        // another key.
        return linea.mid(3, 2) + linea.left(2);
    };
    // Any year's date: 29/02 is a holiday date.
    f.controlo = [](EditorTablas &e) {
        // The flags tell text that is not a number from a real zero; a blank box fails here too.
        bool dia = false;
        bool mes = false;
        const int d = e.ValorDe(QStringLiteral("TXTDiaFeriado")).texto.trimmed().toInt(&dia);
        const int m = e.ValorDe(QStringLiteral("TXTMesFeriado")).texto.trimmed().toInt(&mes);
        // Last day of each month, January at index 0. February has 29 because no year is known.
        static const int ultimo[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The order of the tests matters: the month is known to lie between 1 and 12 before it
        // serves as an index. For 31/04 the table gives ultimo[3] = 30 and the date is refused;
        // 29/02 meets ultimo[1] = 29 and passes.
        if (!dia || !mes || d < 1 || m < 1 || m > 12 || d > ultimo[m - 1]) {
            Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion,
                             QStringLiteral("Control de Fecha"));
            return false;
        }
        return true;
    };
    // Answers false while the day or the month is zero, blank or not a number, since toInt gives 0
    // for each of these. The boxes start at "00", so an entry not yet chosen is stopped here.
    f.antesDeEliminar = [](EditorTablas &, const Valores &v) {
        return v.value(QStringLiteral("TXTDiaFeriado")).texto.trimmed().toInt() != 0 &&
               v.value(QStringLiteral("TXTMesFeriado")).texto.trimmed().toInt() != 0;
    };
    f.alCargar = [](EditorTablas &e) {
        // These two fields declare no width of their own, so the limit of two characters that the
        // key needs is set on the boxes.
        for (const char *n : {"TXTDiaFeriado", "TXTMesFeriado"})
            e.Control<QLineEdit>(QString::fromLatin1(n))->setMaxLength(2);
        QWidget *dia = e.Control(QStringLiteral("TXTDiaFeriado"));
        // A right click on the day box proposes today. Both parts are filled to two digits, so 5
        // March gives "05" and "03", and the focus goes to the description, the one box still to
        // be typed.
        AlClicDerecho(dia, [&e](Qt::KeyboardModifiers) {
            const QDate hoy = QDate::currentDate();
            e.PongoValor(QStringLiteral("TXTDiaFeriado"),
                         ValorTexto(QStringLiteral("%1").arg(hoy.day(), 2, 10, QLatin1Char('0'))));
            e.PongoValor(
                QStringLiteral("TXTMesFeriado"),
                ValorTexto(QStringLiteral("%1").arg(hoy.month(), 2, 10, QLatin1Char('0'))));
            e.FocoEn(QStringLiteral("TXTDescFeriado"));
        });
    };
    return f;
}

// The boxes a statement line fills only when it generates its movement.
const QStringList kMovimientoAutomatico = {QStringLiteral("TXTContrapartida"),
                                           QStringLiteral("TXTCostos"), QStringLiteral("TXTANegoc"),
                                           QStringLiteral("COMIEEFE")};

// Selects the "Sin Código" item, which is found by being the last one. Anything added to the combo
// after it in alCargar would be selected in its place. On an empty combo the index is -1, no
// selection.
void seleccionoSinCodigo(EditorTablas &e)
{
    auto *combo = e.Control<ComboMultiColumna>(QStringLiteral("COMIEEFE"));
    combo->setCurrentIndex(combo->count() - 1);
}

// Makes the four boxes follow the check box: enabled when the line generates a movement, disabled
// and emptied when it does not. It runs on each toggle and again from the load, clear and show
// hooks.
void cambioMovimientoAutomatico(EditorTablas &e)
{
    const bool genera = e.ValorDe(QStringLiteral("CHKMovAutomatico")).marcado;
    for (const QString &n : kMovimientoAutomatico) {
        e.Control(n)->setEnabled(genera);
        // The combo is left out because it is emptied by choosing its "Sin Código" item, not by
        // writing an empty text.
        if (!genera && n != QLatin1String("COMIEEFE"))
            e.PongoValor(n, ValorTexto(QString()));
    }
    if (!genera)
        seleccionoSinCodigo(e);
}

// Bank statement codes per account. The option for debit or credit and the income/expense code
// need care when saving, as completo decides what is written for them when the user has chosen
// nothing.
Familia extractos()
{
    Familia f;
    f.titulo = QStringLiteral("Extractos");
    f.familia = QStringLiteral("71");
    f.anchoCodigo = 14;
    // The account fills twelve characters and the statement code two, the fourteen of anchoCodigo.
    // Changing one width means changing the total as well.
    f.clave = {{QStringLiteral("TXTNumeroCta"), Normalizacion::Espacios, 12},
               {QStringLiteral("TXTCodExtracto"), Normalizacion::Espacios, 2}};
    Campo cuenta = CampoClave(QStringLiteral("TXTNumeroCta"), QStringLiteral("Nº de Cuenta"));
    cuenta.conserva = true;
    Campo codigo =
        CampoClave(QStringLiteral("TXTCodExtracto"), QStringLiteral("Código de Extracto"));
    codigo.conserva = true;
    // The empty initial value leaves both sides unchosen, so neither debit nor credit is proposed
    // to the user.
    Campo tipo = opciones(QStringLiteral("OPTTipo"), QStringLiteral("Tipo"), 4,
                          {QStringLiteral("Débito;D"), QStringLiteral("Crédito;H")}, {});
    // Works with completo, which marks this field inactive when no side is chosen; the stored
    // letter then stays instead of being overwritten with a blank.
    tipo.conservaSiInactivo = true;
    f.campos = {
        cuenta,
        codigo,
        CampoTexto(QStringLiteral("TXTCodComprobante"), QStringLiteral("Código Contable"), 1, 2),
        tipo,
        {.nombre = QStringLiteral("SPNDigitoComp"),
         .etiqueta = QStringLiteral("Dígitos para Nº de Comprobante"),
         .control = Control::Giro,
         .posicion = 6,
         .ancho = 1,
         .inicial = QStringLiteral("0"),
         .maximo = 8},
        casilla(QStringLiteral("CHKMovAutomatico"), QStringLiteral("Genera Movimiento Automático"),
                8),
        CampoTexto(QStringLiteral("TXTContrapartida"), QStringLiteral("Cuenta de Contrapartida"),
                   10, 12),
        casilla(QStringLiteral("CHKDesdoblado"), QStringLiteral("  Importe Desdoblado"), 23),
        CampoTexto(QStringLiteral("TXTCostos"), QStringLiteral("Centro de Costo"), 30, 12),
        CampoTexto(QStringLiteral("TXTANegoc"), QStringLiteral("Area de Negocio"), 50, 12),
        {.nombre = QStringLiteral("COMIEEFE"),
         .etiqueta = QStringLiteral("Cód.Ingr./Egr."),
         .control = Control::Combo,
         .posicion = 70,
         .ancho = 3,
         .valorPrimero = true,
         .conserva = true}};
    f.alCargar = [](EditorTablas &e) {
        auto *combo = e.Control<ComboMultiColumna>(QStringLiteral("COMIEEFE"));
        RutinasDorsel::CargoComboTablas(*combo, QStringLiteral("91"), 3, 30, {});
        // Has to be added after the table's own codes, because seleccionoSinCodigo looks for it at
        // the end. Its value is three blanks, the full width of the field.
        combo->AddItem(QStringLiteral("   ;Sin Código"));
        combo->setCurrentIndex(0);
        conConsultaFondos(e, QStringLiteral("TXTNumeroCta"));
        conConsultaFondos(e, QStringLiteral("TXTContrapartida"));
        QObject::connect(e.Control<QCheckBox>(QStringLiteral("CHKMovAutomatico")),
                         &QCheckBox::toggled, &e, [&e] { cambioMovimientoAutomatico(e); });
        // The toggled signal reports changes only, so a check box that starts unticked would leave
        // the four boxes enabled without this call.
        cambioMovimientoAutomatico(e);
    };
    // Takes the chosen side away, so that the letter of the previous line is not carried silently
    // into a new one.
    f.alLimpiar = [](EditorTablas &e) {
        e.PongoValor(QStringLiteral("OPTTipo"), ValorTexto(QString()));
        cambioMovimientoAutomatico(e);
    };
    f.alMostrar = [](EditorTablas &e) {
        auto *combo = e.Control<ComboMultiColumna>(QStringLiteral("COMIEEFE"));
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
        cambioMovimientoAutomatico(e);
    };
    // The boxes a disabled movement empties write blanks; the code of none is three blanks.
    // A side not chosen leaves the stored one.
    f.completo = [](const EditorTablas &, Valores &v) {
        // Written by reference, so the changes go into the values that are about to be stored. No
        // side chosen means an empty text and an inactive field; "D" or "H" makes it active.
        Valor &lado = v[QStringLiteral("OPTTipo")];
        lado.activo = !lado.texto.isEmpty();
        Valor &ieefe = v[QStringLiteral("COMIEEFE")];
        // activo is read here before the next statement sets it. An active code is filled to
        // three, "5" becoming "5" and two blanks; an inactive one turns into three blanks. Setting
        // activo first would let a disabled combo write the code it happens to show.
        ieefe.texto = ieefe.activo ? ieefe.texto.leftJustified(3) : QStringLiteral("   ");
        ieefe.activo = true;
    };
    return f;
}

// Groups of accounts: each entry is an account of a group, told apart by its sequence. Group and
// sequence take two characters each, which makes the key of four.
Familia seleccionCuentas()
{
    Familia f;
    f.titulo = QStringLiteral("Selec.Ctas.");
    f.familia = QStringLiteral("72");
    f.anchoCodigo = 4;
    f.clave = {{QStringLiteral("TXTGrupo"), Normalizacion::Espacios, 2},
               {QStringLiteral("TXTSecuencia"), Normalizacion::Espacios, 2}};
    f.campos = {CampoClave(QStringLiteral("TXTGrupo"), QStringLiteral("Grupo de Cuentas")),
                CampoClave(QStringLiteral("TXTSecuencia"), QStringLiteral("Nº de Secuencia")),
                CampoTexto(QStringLiteral("TXTCuenta"), QStringLiteral("Nº de Cuenta"), 1, 12),
                opciones(QStringLiteral("OPTMoneda"), QStringLiteral("Moneda"), 14,
                         {QStringLiteral("Local;L"), QStringLiteral("Extranjera;E")},
                         QStringLiteral("L"))};
    f.alCargar = [](EditorTablas &e) { conConsultaFondos(e, QStringLiteral("TXTCuenta")); };
    return f;
}

// Free texts of up to 50 characters under a code of three, with no hooks: the fields say all that
// the editor needs.
Familia textos()
{
    Familia f;
    f.titulo = QStringLiteral("Textos");
    f.familia = QStringLiteral("73");
    f.anchoCodigo = 3;
    f.clave = {{QStringLiteral("TXTCodText"), Normalizacion::Espacios, 3}};
    f.campos = {CampoClave(QStringLiteral("TXTCodText"), QStringLiteral("Código")),
                CampoTexto(QStringLiteral("TXTTexto"), QStringLiteral("Texto"), 1, 50)};
    return f;
}

// The cheque models: five rows, "00" columns, "01" lines and lengths, "02" the form, "03" and
// "04" the literals.
Familia modelosCheques()
{
    Familia f;
    f.titulo = QStringLiteral("Mod.Cheques");
    f.familia = QStringLiteral("74");
    // Three characters of the model and two of the row suffix. Model "A1" therefore has a blank in
    // third place, and its first row is "A1 00".
    f.anchoCodigo = 5;
    f.todasLasFilas = true;
    f.filaEnCodigo = true;
    f.sufijos = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                 QStringLiteral("03"), QStringLiteral("04")};
    f.paginas = {QStringLiteral("Modelos Cheques 1 de 2"),
                 QStringLiteral("Modelos Cheques 2 de 2")};
    f.clave = {{QStringLiteral("TXTModelo"), Normalizacion::Espacios, 3}};
    // Number box of a cheque model. The width comes from the row: three digits in row 0, where the
    // columns go up to 131, and two in the others, whose lines and lengths stay under 100. A
    // column placed outside row 0 would not fit in its two digits.
    const auto spin = [](const QString &nombre, const QString &etiqueta, int fila, int posicion,
                         int maximo, int pagina, const QString &marco, const QString &renglon) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .control = Control::Giro,
                     .empaque = Empaque::Numero,
                     .fila = fila,
                     .posicion = posicion,
                     .ancho = fila == 0 ? 3 : 2,
                     .inicial = QStringLiteral("0"),
                     .minimo = 0,
                     .maximo = maximo,
                     .pagina = pagina,
                     .marco = marco,
                     .renglon = renglon};
    };
    constexpr int kColumna = 131;
    constexpr int kLinea = 24;
    const QString linea = QStringLiteral("Línea");
    const QString columna = QStringLiteral("Columna");
    const QString largo = QStringLiteral("Longitud");
    const QString importe = QStringLiteral("Importe");
    const QString fechas = QStringLiteral("Fecha Vto. / Emisión");
    const QString orden = QStringLiteral("Orden");
    const QString letras = QStringLiteral("Importe en Letras");
    const QString formato = QStringLiteral("Formato del Cheque");
    // The form's line count comes first, so that the line spins have their limit when a
    // model's values arrive.
    f.campos = {
        {.nombre = QStringLiteral("SPNCantLineas"),
         .etiqueta = QStringLiteral("Cantidad de Líneas"),
         .control = Control::Giro,
         .empaque = Empaque::Numero,
         .fila = 2,
         .posicion = 1,
         .ancho = 2,
         .inicial = QStringLiteral("18"),
         .minimo = 12,
         .maximo = 24,
         .pagina = 1,
         .marco = formato},
        {.nombre = QStringLiteral("SPNChequesxHoja"),
         .etiqueta = QStringLiteral("Cheques por Hoja"),
         .control = Control::Giro,
         .empaque = Empaque::Numero,
         .fila = 2,
         .posicion = 3,
         .ancho = 2,
         .inicial = QStringLiteral("1"),
         .minimo = 1,
         .maximo = 10,
         .pagina = 1,
         .marco = formato},
        spin(QStringLiteral("SPNFinHoja"), QStringLiteral("Líneas x Fin de Hoja"), 2, 5, 10, 1,
             formato, {}),
        {.nombre = QStringLiteral("OPTInterlinea"),
         .etiqueta = QStringLiteral("Interlínea"),
         .control = Control::Opciones,
         .fila = 2,
         .posicion = 7,
         .ancho = 1,
         .elementos = {QStringLiteral("1/6 ';6"), QStringLiteral("1/8 ';8")},
         .inicial = QStringLiteral("6"),
         .pagina = 1},
        {.nombre = QStringLiteral("OPTLetra"),
         .etiqueta = QStringLiteral("Tipo de Letra"),
         .control = Control::Opciones,
         .fila = 2,
         .posicion = 8,
         .ancho = 1,
         .elementos = {QStringLiteral("Normal;N"), QStringLiteral("Comprimida;C")},
         .inicial = QStringLiteral("N"),
         .pagina = 1},
        {.nombre = QStringLiteral("TXTModelo"),
         .etiqueta = QStringLiteral("Modelo de Cheque"),
         .empaque = Empaque::Ninguno},
        {.nombre = QStringLiteral("TXTNombreFormato"),
         .etiqueta = QStringLiteral("Nombre"),
         .posicion = 76,
         .ancho = 25},
        spin(QStringLiteral("SPNImporte0"), linea, 1, 1, kLinea, 0, importe, QStringLiteral("1º")),
        spin(QStringLiteral("SPNImporte1"), columna, 0, 1, kColumna, 0, importe,
             QStringLiteral("1º")),
        spin(QStringLiteral("SPNImporte2"), largo, 1, 31, 40, 0, importe, QStringLiteral("1º")),
        spin(QStringLiteral("SPNImporte3"), linea, 1, 38, kLinea, 0, importe, QStringLiteral("2º")),
        spin(QStringLiteral("SPNImporte4"), columna, 0, 64, kColumna, 0, importe,
             QStringLiteral("2º")),
        spin(QStringLiteral("SPNImporte5"), largo, 1, 41, 40, 0, importe, QStringLiteral("2º")),
        spin(QStringLiteral("SPNFecha0"), linea, 1, 3, kLinea, 0, fechas, QStringLiteral("Vto.")),
        spin(QStringLiteral("SPNFecha1"), QStringLiteral("Día"), 0, 4, kColumna, 0, fechas,
             QStringLiteral("Vto.")),
        spin(QStringLiteral("SPNFecha2"), QStringLiteral("Mes"), 0, 40, kColumna, 0, fechas,
             QStringLiteral("Vto.")),
        spin(QStringLiteral("SPNFecha3"), QStringLiteral("Año"), 0, 43, kColumna, 0, fechas,
             QStringLiteral("Vto.")),
        spin(QStringLiteral("SPNFecha4"), linea, 1, 44, kLinea, 0, fechas,
             QStringLiteral("Vto. 2º")),
        spin(QStringLiteral("SPNFecha5"), QStringLiteral("Día"), 0, 68, kColumna, 0, fechas,
             QStringLiteral("Vto. 2º")),
        spin(QStringLiteral("SPNFechaE0"), linea, 1, 27, kLinea, 0, fechas,
             QStringLiteral("Emisión")),
        spin(QStringLiteral("SPNFechaE1"), QStringLiteral("Día"), 0, 51, kColumna, 0, fechas,
             QStringLiteral("Emisión")),
        spin(QStringLiteral("SPNFechaE2"), QStringLiteral("Mes"), 0, 54, kColumna, 0, fechas,
             QStringLiteral("Emisión")),
        spin(QStringLiteral("SPNFechaE3"), QStringLiteral("Año"), 0, 57, kColumna, 0, fechas,
             QStringLiteral("Emisión")),
        spin(QStringLiteral("SPNFechaE4"), linea, 1, 47, kLinea, 0, fechas,
             QStringLiteral("Emisión 2º")),
        spin(QStringLiteral("SPNFechaE5"), QStringLiteral("Día"), 0, 72, kColumna, 0, fechas,
             QStringLiteral("Emisión 2º")),
        {.nombre = QStringLiteral("CHKAno4V"),
         .etiqueta = QStringLiteral("Año 4 Vto."),
         .control = Control::Casilla,
         .empaque = Empaque::Casilla,
         .posicion = 61,
         .ancho = 1,
         .marco = fechas},
        {.nombre = QStringLiteral("CHKAno4E"),
         .etiqueta = QStringLiteral("Año 4 Emisión"),
         .control = Control::Casilla,
         .empaque = Empaque::Casilla,
         .posicion = 62,
         .ancho = 1,
         .marco = fechas},
        spin(QStringLiteral("SPNOrden0"), linea, 1, 5, kLinea, 0, orden, QStringLiteral("1º")),
        spin(QStringLiteral("SPNOrden1"), columna, 0, 7, kColumna, 0, orden, QStringLiteral("1º")),
        spin(QStringLiteral("SPNOrden4"), largo, 1, 53, 20, 0, orden, QStringLiteral("1º")),
        spin(QStringLiteral("SPNOrden2"), linea, 1, 50, kLinea, 0, orden, QStringLiteral("2º")),
        spin(QStringLiteral("SPNOrden3"), columna, 0, 46, kColumna, 0, orden, QStringLiteral("2º")),
        spin(QStringLiteral("SPNLineaLetra0"), linea, 1, 7, kLinea, 0, letras,
             QStringLiteral("1º")),
        spin(QStringLiteral("SPNPosLetra0"), columna, 0, 10, kColumna, 0, letras,
             QStringLiteral("1º")),
        spin(QStringLiteral("SPNLongLetra0"), largo, 1, 33, 90, 0, letras, QStringLiteral("1º")),
        spin(QStringLiteral("SPNLineaLetra1"), linea, 1, 9, kLinea, 0, letras,
             QStringLiteral("2º")),
        spin(QStringLiteral("SPNPosLetra1"), columna, 0, 13, kColumna, 0, letras,
             QStringLiteral("2º")),
        spin(QStringLiteral("SPNLongLetra1"), largo, 1, 35, 90, 0, letras, QStringLiteral("2º")),
        spin(QStringLiteral("SPNOrdenP0"), linea, 1, 11, kLinea, 1, QStringLiteral("Orden de Pago"),
             QStringLiteral("Orden de Pago")),
        spin(QStringLiteral("SPNOrdenP1"), columna, 0, 16, kColumna, 1,
             QStringLiteral("Orden de Pago"), QStringLiteral("Orden de Pago")),
        spin(QStringLiteral("SPNEmpresa0"), linea, 1, 13, kLinea, 1, QStringLiteral("Empresa"),
             QStringLiteral("Empresa")),
        spin(QStringLiteral("SPNEmpresa1"), columna, 0, 19, kColumna, 1, QStringLiteral("Empresa"),
             QStringLiteral("Empresa")),
    };
    const QString literales = QStringLiteral("Literales");
    // Six literals, each with a text, a line and a column. The texts go three to a row: for i = 4
    // the row is 3 + 4 / 3 = 4 and the position 1 + 20 * 1 = 21.
    for (int i = 0; i < 6; ++i) {
        const QString renglon = QString::number(i + 1);
        f.campos.push_back({.nombre = QStringLiteral("TXTLiteral%1").arg(i),
                            .etiqueta = QStringLiteral("Texto"),
                            .fila = 3 + i / 3,
                            .posicion = 1 + 20 * (i % 3),
                            .ancho = 20,
                            .pagina = 1,
                            .marco = literales,
                            .renglon = renglon});
        // Lines take two characters each from 15, so the last, i = 5, fills 25 and 26, right
        // before SPNFechaE0 at 27. A seventh literal would overwrite it.
        f.campos.push_back(spin(QStringLiteral("SPNLinea%1").arg(i), linea, 1, 15 + 2 * i, kLinea,
                                1, literales, renglon));
        // Columns take three characters each from 22 in row 0; the sixth ends at 39 and SPNFecha2
        // follows at 40, so there is no room for more here either.
        f.campos.push_back(spin(QStringLiteral("SPNPosicion%1").arg(i), columna, 0, 22 + 3 * i,
                                kColumna, 1, literales, renglon));
    }
    f.campos.push_back({.nombre = QStringLiteral("CHKNoALaOrden"),
                        .etiqueta = QStringLiteral("No a la Orden"),
                        .control = Control::Casilla,
                        .empaque = Empaque::Casilla,
                        .fila = 2,
                        .posicion = 60,
                        .ancho = 1,
                        .pagina = 1});
    // The name is shown as stored, blanks and all.
    f.alMostrar = [](EditorTablas &e) {
        // Reads row "00" of the model directly. The model is filled with blanks to three, as in
        // the key, so a short code such as "A1" still finds its row.
        const QString clave = QStringLiteral("SI741") +
                              e.ValorDe(QStringLiteral("TXTModelo")).texto.leftJustified(3) +
                              QStringLiteral("00");
        const QString funcion = RutinasPemrin::LeoFuncionTablas(clave);
        // mid counts from 0 and the fields from 1, so index 75 is position 76 of TXTNombreFormato,
        // with the same 25 characters. If that field moves, this line has to move with it. An
        // empty answer leaves the name already shown.
        if (!funcion.isEmpty())
            e.PongoValor(QStringLiteral("TXTNombreFormato"), ValorTexto(funcion.mid(75, 25)));
    };
    // Every line spin, and the lines at the end of the sheet, stop at the form's line count.
    f.alCargar = [](EditorTablas &e) {
        auto *lineas = e.Control<QSpinBox>(QStringLiteral("SPNCantLineas"));
        QObject::connect(lineas, &QSpinBox::valueChanged, &e, [&e](int cantidad) {
            const TablasCodificadas::Familia &familia = e.FamiliaDe(ModelosCheques);
            for (const Campo &c : familia.campos)
                if (c.control == Control::Giro && c.maximo == kLinea)
                    e.Control<QSpinBox>(c.nombre)->setMaximum(cantidad);
            e.Control<QSpinBox>(QStringLiteral("SPNFinHoja"))->setMaximum(qMin(10, cantidad));
        });
        // The model's field declares no width, so the three characters of the key are enforced on
        // the box.
        e.Control<QLineEdit>(QStringLiteral("TXTModelo"))->setMaxLength(3);
    };
    return f;
}

// Checkbooks: the account and a sequence of three make the key; the line holds the first number,
// the count of cheques and the period of validity. Saving passes through controlo, which checks
// digits and account, and completo, which gives the numbers their stored form.
Familia chequeras()
{
    Familia f;
    f.titulo = QStringLiteral("Chequeras");
    f.familia = QStringLiteral("38");
    f.anchoCodigo = 15;
    f.tituloFechaInvalida = QStringLiteral("Chequeras");
    f.textoFechaInvalida = QStringLiteral("Fecha inválida.");
    // The sequence is filled with zeros and the account with blanks: sequence 7 is kept as "007"
    // after the twelve characters of the account.
    f.clave = {{QStringLiteral("TXTCtaChequeras"), Normalizacion::Espacios, 12},
               {QStringLiteral("TXTSeqChequeras"), Normalizacion::Ceros, 3}};
    const auto numero = [](const QString &nombre, const QString &etiqueta, int posicion,
                           int ancho) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .empaque = Empaque::TextoDerecha,
                     .posicion = posicion,
                     .ancho = ancho};
    };
    // TXTVigencia0 is the start and TXTVigencia1 the end. Each takes eight characters, at 13 and
    // 22, which leaves position 21 between them unused.
    const auto fecha = [](int i, const QString &etiqueta, int posicion) {
        return Campo{.nombre = QStringLiteral("TXTVigencia%1").arg(i),
                     .etiqueta = etiqueta,
                     .control = Control::Fecha,
                     .empaque = Empaque::FechaDiaPrimero,
                     .posicion = posicion,
                     .ancho = 8,
                     .marco = QStringLiteral("Vigencia")};
    };
    f.campos = {
        CampoClave(QStringLiteral("TXTCtaChequeras"), QStringLiteral("Nº de Cuenta")),
        CampoClave(QStringLiteral("TXTSeqChequeras"), QStringLiteral("Nº de Secuencia")),
        numero(QStringLiteral("TXTNIChequeras"), QStringLiteral("Nº Inicial"), 1, 8),
        numero(QStringLiteral("TXTCantChequeras"), QStringLiteral("Cantidad de Cheques"), 9, 4),
        fecha(0, QStringLiteral("Desde"), 13),
        fecha(1, QStringLiteral("Hasta"), 22)};
    f.alCargar = [](EditorTablas &e) { conConsultaFondos(e, QStringLiteral("TXTCtaChequeras")); };
    // Both ends of the validity start at today's date, so a new checkbook is proposed as valid for
    // one day until the user changes it.
    f.alLimpiar = [](EditorTablas &e) {
        for (int i = 0; i < 2; ++i)
            e.PongoValor(QStringLiteral("TXTVigencia%1").arg(i), ValorFecha(QDate::currentDate()));
    };
    // The numbers are stored zero-filled to their width.
    f.completo = [](const EditorTablas &, Valores &v) {
        for (const auto &[nombre, ancho] : {std::pair{QStringLiteral("TXTNIChequeras"), 8},
                                            std::pair{QStringLiteral("TXTCantChequeras"), 4}}) {
            // With a width of 8, "125" is stored as "00000125"; with a width of 4, "50" becomes
            // "0050" and a blank count "0000". The widths here repeat those of the two fields and
            // must be kept equal to them. Longer texts are not cut by rightJustified.
            Valor &n = v[nombre];
            n.texto = n.texto.trimmed().rightJustified(ancho, QLatin1Char('0'));
        }
    };
    // A checkbook belongs to a bank account; its numbers are digits.
    f.controlo = [](EditorTablas &e) {
        const QString titulo = QStringLiteral("Chequeras");
        for (const char *n : {"TXTNIChequeras", "TXTCantChequeras", "TXTSeqChequeras"}) {
            const QString nombre = QString::fromLatin1(n);
            // The first box that fails stops the check, takes the focus and is named in the
            // message by its own caption. The sequence is checked as well, although it belongs to
            // the key and not to the line.
            if (!FuncionTablas::SoloDigitos(e.ValorDe(nombre).texto.trimmed())) {
                Dialogos::MsgBox(QStringLiteral("\"") + e.Etiqueta(nombre)->text() +
                                     QStringLiteral("\" debe tener sólo dígitos."),
                                 Dialogos::Icono::Informacion, titulo);
                e.FocoEn(nombre);
                return false;
            }
        }
        const QString cuenta = e.ValorDe(QStringLiteral("TXTCtaChequeras")).texto.trimmed();
        // The account is looked up after the digits have passed, so an entry with a wrong number
        // does not cost a read. The connection has to be set before Leer.
        ClsPlanctas planctas;
        planctas.setConexionActiva(Gestion());
        if (!planctas.Leer(cuenta)) {
            Dialogos::MsgBox(QStringLiteral("Cuenta ") + cuenta + QStringLiteral(" Inexistente"),
                             Dialogos::Icono::Informacion, titulo);
            return false;
        }
        // Read only after Leer has found the account, as the type belongs to the record just read.
        // The trimmed comparison lets a stored type with blanks around it match.
        if (planctas.TIPOCUENTA().trimmed() != QLatin1String("B")) {
            Dialogos::MsgBox(QStringLiteral("La Cuenta debe ser de Tipo 'B'"),
                             Dialogos::Icono::Informacion, titulo);
            return false;
        }
        return true;
    };
    return f;
}

// A box of the funds-account assignments, in its three copies: funds accounts, cost centres
// and business areas. Each copy names its control by index and stores it at a row and
// position of its own.
struct CajaAsignacion
{
    // Start of the control's name, to which nombreCaja adds the index. Several boxes share one, so
    // the index has to be unique within it: TXTRetOtras serves four boxes with indexes 0 to 11,
    // none repeated.
    const char *arreglo;
    const char *marco;    // its frame ("" for the withholdings, captioned box by box)
    const char *etiqueta; // the box's caption
    int pagina;           // 0 the first page of a copy, 1 its second
    // This and the two arrays below are read with the same subscript, the copy: 0 funds accounts,
    // 1 cost centres, 2 business areas.
    int indice[3];
    int fila[3];
    int posicion[3];
};

// The order matters: rotuloAsignaciones reaches entries 0, 2, 4 and 24 by number and takes each ME
// right after its ML. Rows 0 to 2 hold the first copy, 3 to 5 the second, 6 to 8 the third, and
// row 9 is shared by the provinces and other withholdings. In the third copy ML and ME change
// places for Clientes, Tarjetas and Documentos: Clientes ML is TXTCli5 at position 13 and ME is
// TXTCli4 at position 1. Evening them out would swap accounts already stored.
const CajaAsignacion kCajas[] = {
    {"TXTCli", "Clientes", "ML", 0, {0, 2, 5}, {0, 3, 6}, {1, 1, 13}},
    {"TXTCli", "Clientes", "ME", 0, {1, 3, 4}, {0, 3, 6}, {13, 13, 1}},
    {"TXTCaja", "Efectivo", "ML", 0, {0, 2, 4}, {0, 3, 6}, {25, 25, 25}},
    {"TXTCaja", "Efectivo", "ME", 0, {1, 3, 5}, {0, 3, 6}, {37, 37, 37}},
    {"TXTVal", "Valores", "ML", 0, {0, 2, 4}, {0, 3, 6}, {49, 49, 49}},
    {"TXTVal", "Valores", "ME", 0, {1, 3, 5}, {0, 3, 6}, {61, 61, 61}},
    {"TXTTarj", "Tarjetas", "ML", 0, {0, 2, 5}, {1, 4, 7}, {1, 1, 13}},
    {"TXTTarj", "Tarjetas", "ME", 0, {1, 3, 4}, {1, 4, 7}, {13, 13, 1}},
    {"TXTDoc", "Documentos", "ML", 0, {0, 2, 5}, {1, 4, 7}, {25, 25, 37}},
    {"TXTDoc", "Documentos", "ME", 0, {1, 3, 4}, {1, 4, 7}, {37, 37, 25}},
    {"TXTDif", "Diferencia de cambio", "ML", 0, {0, 2, 4}, {2, 5, 8}, {1, 1, 1}},
    {"TXTDif", "Diferencia de cambio", "ME", 0, {1, 3, 5}, {2, 5, 8}, {76, 76, 76}},
    {"TXTGan", "Retenciones", "Ganancias", 1, {0, 1, 2}, {1, 4, 7}, {49, 49, 49}},
    {"TXTIva", "Retenciones", "I.V.A.", 1, {0, 1, 2}, {1, 4, 7}, {61, 61, 61}},
    {"TXTRetOtras", "Retenciones", "Gral.Contribuciones", 1, {2, 3, 5}, {1, 4, 7}, {89, 89, 89}},
    {"TXTRetIB", "Retenciones", "Ing.Brutos Capital", 1, {0, 1, 2}, {2, 5, 8}, {13, 13, 13}},
    {"TXTConstruc", "Retenciones", "Constructoras", 1, {0, 1, 2}, {2, 5, 8}, {25, 25, 25}},
    {"TXTServEv", "Retenciones", "Eventuales", 1, {0, 1, 2}, {2, 5, 8}, {37, 37, 37}},
    {"TXTRetIBB33", "Retenciones", "Limpieza", 1, {0, 1, 2}, {2, 5, 8}, {49, 49, 49}},
    {"TXTRetOtras", "Retenciones", "Seguridad", 1, {0, 1, 4}, {2, 5, 8}, {61, 61, 61}},
    {"TXTRetOtras", "Retenciones", "Ing.Brutos Provincias", 1, {9, 10, 11}, {9, 9, 9}, {1, 25, 49}},
    {"TXTRetOtras", "Retenciones", "Otras Retenciones", 1, {6, 7, 8}, {9, 9, 9}, {13, 37, 61}},
    {"TXTBono", "Otras Monedas", "1er Moneda", 1, {0, 2, 4}, {0, 3, 6}, {76, 76, 76}},
    {"TXTBono", "Otras Monedas", "2da Moneda", 1, {1, 3, 5}, {0, 3, 6}, {89, 89, 89}},
    {"TXTVarCotizacion", "Variación Cotización", "", 1, {0, 1, 2}, {1, 4, 7}, {76, 76, 76}},
};

// Control name of a box in one copy: the first entry of kCajas gives TXTCli0, TXTCli2 and TXTCli5
// for copies 0, 1 and 2.
QString nombreCaja(const CajaAsignacion &c, int copia)
{
    return QString::fromLatin1(c.arreglo) + QString::number(c.indice[copia]);
}

// Finds the first box with this caption. "ML" and "ME" occur several times, so "ML" means the
// Clientes one. An unknown caption gives null, and the callers use the result at once, so the text
// they pass must be spelt as in kCajas.
const CajaAsignacion *cajaPorEtiqueta(const char *etiqueta)
{
    for (const CajaAsignacion &c : kCajas)
        if (qstrcmp(c.etiqueta, etiqueta) == 0)
            return &c;
    return nullptr;
}

// The frame is taken as the direct parent of the control. The answer is null when the control does
// not exist or its parent is not a group box.
QGroupBox *marcoDe(EditorTablas &e, const QString &caja)
{
    QWidget *w = e.Control(caja);
    return w != nullptr ? qobject_cast<QGroupBox *>(w->parentWidget()) : nullptr;
}

// The captions and boxes that the origin and the company's country call for, in the three
// copies. What a choice does not name keeps the state the previous one left.
void rotuloAsignaciones(EditorTablas &e, const QString &pais)
{
    // The origin is V for sales, P for suppliers and F for the fixed fund. The country is a
    // separate code, so a "P" in pais has nothing to do with the "P" of the origin.
    const QString origen = e.ValorDe(QStringLiteral("OPTVenProv")).texto;
    const auto etiqueta = [&](const char *caja, int copia, const QString &texto) {
        if (QLabel *l = e.Etiqueta(nombreCaja(*cajaPorEtiqueta(caja), copia)))
            l->setText(texto);
    };
    const auto muestro = [&](const char *caja, bool visible) {
        for (int copia = 0; copia < 3; ++copia)
            e.MuestroCampo(nombreCaja(*cajaPorEtiqueta(caja), copia), visible);
    };
    // Goes from a caption to the first box that shares its control name and its frame, and returns
    // the group box around that one. For "ML" it is the Clientes frame of the given copy.
    const auto marco = [&](const char *caja, int copia) {
        const CajaAsignacion *c = cajaPorEtiqueta(caja);
        for (const CajaAsignacion &k : kCajas)
            if (qstrcmp(k.arreglo, c->arreglo) == 0 && qstrcmp(k.marco, c->marco) == 0)
                return marcoDe(e, nombreCaja(k, copia));
        return static_cast<QGroupBox *>(nullptr);
    };
    const auto todas = [&](const std::function<void(int)> &hago) {
        for (int copia = 0; copia < 3; ++copia)
            hago(copia);
    };
    // These five withholdings are hidden together for several countries; a branch that needs one
    // of them shows it again afterwards.
    const auto cincoRetenciones = [&](bool visible) {
        for (const char *c :
             {"Constructoras", "Eventuales", "Limpieza", "Seguridad", "Gral.Contribuciones"})
            muestro(c, visible);
    };
    // Captions that depend on the origin alone are set first. The country branches below replace
    // some of them, so they have to run later.
    todas([&](int copia) {
        const bool fijo = origen == QLatin1String("F");
        const QString cli = origen == QLatin1String("P") ? QStringLiteral("Proveedores")
                            : fijo                       ? QStringLiteral("I.V.A. Tasa 2")
                                                         : QStringLiteral("Clientes");
        marco("ML", copia)->setTitle(cli);
        marcoDe(e, nombreCaja(kCajas[2], copia))
            ->setTitle(fijo ? QStringLiteral("I.V.A.") : QStringLiteral("Efectivo"));
        marcoDe(e, nombreCaja(kCajas[4], copia))
            ->setTitle(fijo ? QStringLiteral("Percepciones") : QStringLiteral("Valores"));
        // Captions an ML box and the entry after it in kCajas, its ME.
        const auto par = [&](int cajaML, const QString &ml, const QString &me) {
            e.Etiqueta(nombreCaja(kCajas[cajaML], copia))->setText(ml);
            e.Etiqueta(nombreCaja(kCajas[cajaML + 1], copia))->setText(me);
        };
        if (fijo) {
            par(0, QStringLiteral("IVA"), QString());
            // For the fixed fund, just the first copy gets its own captions in the cash and values
            // frames. In the other two copies these boxes keep the captions they had.
            if (copia == 0) {
                par(2, QStringLiteral("IVA"), QStringLiteral("N.I."));
                par(4, QStringLiteral("IVA"), QStringLiteral("I.B."));
            }
        } else {
            for (int k : {0, 2, 4})
                par(k, QStringLiteral("ML"), QStringLiteral("ME"));
        }
        etiqueta("Ing.Brutos Capital", copia,
                 origen == QLatin1String("P") ? QStringLiteral("IIBB")
                                              : QStringLiteral("IIBB Capital"));
        if (origen != QLatin1String("P"))
            etiqueta("Ing.Brutos Provincias", copia, QStringLiteral("IIBB Provincias"));
        // Hidden here for sales and suppliers; the branch for a blank country shows it again for
        // sales. The fixed fund leaves its state alone.
        if (origen != QLatin1String("F"))
            if (QGroupBox *variacion = marcoDe(e, nombreCaja(kCajas[24], copia)))
                variacion->setVisible(false);
    });
    if (origen == QLatin1String("P")) {
        muestro("Otras Retenciones", false);
        muestro("Ing.Brutos Provincias", false);
    }
    // The country rules below are for sales and suppliers, so the fixed fund ends here.
    if (origen == QLatin1String("F"))
        return;
    const bool ventas = origen == QLatin1String("V");
    if (pais == QLatin1String("P")) {
        muestro("Ing.Brutos Capital", false);
        cincoRetenciones(false);
        if (ventas) {
            // Has to follow cincoRetenciones(false), which has just hidden this box; for sales it
            // comes back under another caption.
            muestro("Constructoras", true);
            todas([&](int copia) {
                etiqueta("Constructoras", copia, QStringLiteral("Cont.Public."));
            });
            muestro("Otras Retenciones", true);
        }
    } else if (pais == QLatin1String("R") || pais == QLatin1String("B") ||
               pais == QLatin1String("C")) {
        // Country R gives "4ta. Categoria", B gives "IBE" and C, the remaining one in this branch,
        // "Rentas".
        const QString ganancias = pais == QLatin1String("R")   ? QStringLiteral("4ta. Categoria")
                                  : pais == QLatin1String("B") ? QStringLiteral("IBE")
                                                               : QStringLiteral("Rentas");
        todas([&](int copia) { etiqueta("Ganancias", copia, ganancias); });
        muestro("I.V.A.", false);
        if (pais == QLatin1String("C"))
            muestro("Ing.Brutos Capital", false);
        else
            todas([&](int copia) {
                // Replaces the IIBB caption set in the first pass: "Solidaridad" for R and "IT"
                // for B. For C the box has been hidden instead.
                etiqueta("Ing.Brutos Capital", copia,
                         pais == QLatin1String("R") ? QStringLiteral("Solidaridad")
                                                    : QStringLiteral("IT"));
            });
        cincoRetenciones(false);
        if (ventas)
            muestro("Otras Retenciones", true);
    } else if (pais == QLatin1String("U") || pais == QLatin1String("M") ||
               pais == QLatin1String("Z")) {
        // Hides the group box around Ganancias and, with it, whatever else that frame contains, in
        // the three copies.
        todas([&](int copia) { marco("Ganancias", copia)->setVisible(false); });
    } else if (pais.trimmed().isEmpty() && ventas) {
        muestro("Otras Retenciones", true);
        muestro("Ing.Brutos Provincias", true);
        todas([&](int copia) {
            if (QGroupBox *variacion = marcoDe(e, nombreCaja(kCajas[24], copia)))
                variacion->setVisible(true);
        });
    }
}

// Account assignments for an origin and a code, spread over ten rows and six pages. The boxes come
// from kCajas, placed once per copy, and rotuloAsignaciones adapts them to the origin and to the
// company's country.
Familia cuentasFondos(const QString &pais)
{
    Familia f;
    f.titulo = QStringLiteral("Ctas.Fondos");
    f.familia = QStringLiteral("58");
    // One character of the origin, two of the code and two of the row: origin V with code "1" has
    // its fourth row under "V1 03".
    f.anchoCodigo = 5;
    f.todasLasFilas = true;
    f.filaEnCodigo = true;
    f.eliminoPorPrefijo = true;
    f.sufijos.clear();
    // Ten rows, "00" to "09": three for each copy and the last one shared. The highest row used in
    // kCajas has to have its suffix here.
    for (int r = 0; r < 10; ++r)
        f.sufijos << QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
    f.paginas = {QStringLiteral("Ctas Fondos 1 de 2"), QStringLiteral("Ctas Fondos 2 de 2"),
                 QStringLiteral("C.Costos 1 de 2"),    QStringLiteral("C.Costos 2 de 2"),
                 QStringLiteral("A.Negocio 1 de 2"),   QStringLiteral("A.Negocio 2 de 2")};
    // The code of the entry sits left-aligned in two, as the key holds it, so that the delete
    // of code "1" never reaches the rows of codes "10" to "19".
    f.clave = {{QStringLiteral("OPTVenProv"), Normalizacion::ComoSeEscribe, 1},
               {QStringLiteral("TXTCodCta"), Normalizacion::Espacios, 2}};
    f.campos = {{.nombre = QStringLiteral("OPTVenProv"),
                 .etiqueta = QStringLiteral("Origen"),
                 .control = Control::Opciones,
                 .empaque = Empaque::Ninguno,
                 .elementos = {QStringLiteral("Ventas;V"), QStringLiteral("Proveedores;P"),
                               QStringLiteral("Fondo Fijo;F")},
                 .inicial = QStringLiteral("V")},
                CampoClave(QStringLiteral("TXTCodCta"), QStringLiteral("Código"))};
    // Places the whole of kCajas once per copy. The page is twice the copy plus the box's own
    // page: Ganancias in copy 1 goes to 2 * 1 + 1 = 3, "C.Costos 2 de 2". The titles in paginas
    // must stay in that order.
    for (int copia = 0; copia < 3; ++copia)
        for (const CajaAsignacion &c : kCajas) {
            const bool retencion = qstrcmp(c.marco, "Retenciones") == 0;
            f.campos.push_back(
                {.nombre = nombreCaja(c, copia),
                 .etiqueta = QString::fromUtf8(c.etiqueta),
                 .fila = c.fila[copia],
                 .posicion = c.posicion[copia],
                 .ancho = 12,
                 .pagina = 2 * copia + c.pagina,
                 .marco = retencion || *c.marco != 0 ? QString::fromUtf8(c.marco) : QString()});
        }
    // The country is captured by value in the hooks, since they run after this function has
    // returned and a reference to its parameter could no longer be relied on.
    f.alCargar = [pais](EditorTablas &e) {
        QObject::connect(e.Control<ListaOpciones>(QStringLiteral("OPTVenProv")),
                         &ListaOpciones::Cambio, &e, [&e, pais] { rotuloAsignaciones(e, pais); });
        for (int copia = 0; copia < 3; ++copia)
            for (const CajaAsignacion &c : kCajas) {
                // The lookup depends on the copy: funds accounts in the first, "CC" for the cost
                // centres in the second and "AN" for the business areas in the third.
                if (copia == 0)
                    conConsultaFondos(e, nombreCaja(c, copia));
                else
                    ConsultasTablas::ConConsultaContable(e.Control<QLineEdit>(nombreCaja(c, copia)),
                                                         copia == 1 ? QStringLiteral("CC")
                                                                    : QStringLiteral("AN"));
            }
        e.Control<QLineEdit>(QStringLiteral("TXTCodCta"))->setMaxLength(2);
    };
    // The captions are worked out again after clearing and after showing an entry, as either may
    // change the origin they depend on.
    f.alLimpiar = [pais](EditorTablas &e) { rotuloAsignaciones(e, pais); };
    f.alMostrar = [pais](EditorTablas &e) { rotuloAsignaciones(e, pais); };
    return f;
}

// The Datanet tab has no list and no fields here. DatanetFondos is the whole page, and the hooks
// pass entering, saving, deleting and cancelling on to it, returning its answer for the last
// three.
Familia datanet()
{
    Familia f;
    f.titulo = QStringLiteral("Datanet");
    f.familia = QStringLiteral("79");
    f.sinLista = true;
    f.paginaPropia = [](EditorTablas &) -> QWidget * { return new DatanetFondos; };
    // The page is searched for at each use because it does not exist yet when these hooks are
    // made. findChild finds it once it sits among the editor's descendants, so no hook may run
    // before the page from paginaPropia has been placed there.
    const auto pagina = [](EditorTablas &e) { return e.findChild<DatanetFondos *>(); };
    f.alEntrar = [pagina](EditorTablas &e) { pagina(e)->Entro(); };
    f.grabo = [pagina](EditorTablas &e) { return pagina(e)->Grabo(); };
    f.elimino = [pagina](EditorTablas &e) { return pagina(e)->Elimino(); };
    f.alCancelar = [pagina](EditorTablas &e) { return pagina(e)->Cancelo(); };
    return f;
}

} // namespace

// Called while the base class is being constructed, so it must not touch anything of FRMValores.
// The country has to be loaded in DatosGenerales before the window is opened; it is copied into
// the hooks, and a later change does not reach a window already open.
std::vector<Familia> FRMValores::Familias()
{
    // Same order as the Tab enumeration. A family placed elsewhere would, for instance, make the
    // assistant button appear on the wrong tab.
    return {bancos(),           valores(),  feriados(),       extractos(),
            seleccionCuentas(), textos(),   modelosCheques(), cuentasFondos(DatosGenerales.PAIS),
            datanet(),          chequeras()};
}

// The base constructor receives the families and builds the editor from them; what is left here is
// the assistant button, which belongs to the cheque models alone.
FRMValores::FRMValores(QWidget *parent)
    : EditorTablas(QStringLiteral("Fondos"), QStringLiteral("TF"), Familias(),
                   QStringLiteral("LSTDatos"), parent, Derechos::PorTab)
{
    setObjectName(QStringLiteral("FRMValores"));
    // The graphic designer writes the same cheque-model rows.
    QPushButton *asistente =
        AgregoBoton(QStringLiteral("CMDFormato"), QStringLiteral("A&sistente"));
    // currentChanged reports later changes only, so the state for the tab already shown is set by
    // hand.
    asistente->setVisible(TabActual() == ModelosCheques);
    connect(SSIndexTab1(), &QTabWidget::currentChanged, asistente,
            [asistente](int tab) { asistente->setVisible(tab == ModelosCheques); });
    connect(asistente, &QPushButton::clicked, this, [this] {
        // When the designer cannot be opened nothing has changed, and the list is left as it is.
        if (!ConsultasTablas::AbroSiDisponible(this, kFormatoCheque))
            return;
        // Events still waiting are handled first; then the list is read again, so that models
        // written by the designer appear in it.
        Sistema::DejoProcesarEventos();
        CargoLista();
    });
}

// Gives the Datanet page through the same search the hooks use, or null if the window has no such
// page among its descendants.
DatanetFondos *FRMValores::Datanet() const
{
    return findChild<DatanetFondos *>();
}
