/*
 * Describes seven tabs of tax tables as data for the generic editor EditorTablas: which fields a
 * tab has, where a value sits in the stored row, and which hooks run on load, display, save and
 * delete. Familias builds the seven descriptions and the constructor hands them to the base class.
 * The hooks reach controls by name across tabs, so the four regime combos can be filled together
 * from the codes kept on the regimes tab. The country code decides key widths, captions and which
 * tabs and fields are hidden. Closing the form reloads the rates and general data that the rest of
 * the program reads.
 */
#include "FRMImpuestos.h"

#include "CargaDatosGenerales.h"
#include "ClicDerecho.h"
#include "ComboMultiColumna.h"
#include "ConsultaCuentasFondos.h"
#include "DatosGenerales.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselListas.h"
#include "RutinasDorselPercepciones.h"
#include "TablasCodificadas.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>

using namespace TablasCodificadas;

namespace {

// The values serve both as page numbers of the tab widget and as indexes into the vector built by
// Familias, so the order here must match the order there. The enum is unscoped because it is
// passed as a plain int.
enum Tab { Codigos, RetIva, RetGanancias, RetIngresosBrutos, CodigosCuit, Regimenes, Monotributo };

// The position in this list is the number of the tax slot: entry n is the rate whose calculation
// mode is the combo modo(n). Hiding, clearing and building the fields all rely on that pairing, so
// entries cannot be reordered alone.
const QStringList kTasas = {QStringLiteral("TXTIva"), QStringLiteral("TXTIvaNoInsc"),
                            QStringLiteral("TXTImpInternos"), QStringLiteral("TXTPercIva"),
                            QStringLiteral("TXTPercIB")};

// Name of the calculation mode combo of tax slot n, from 0 to 4; modo(3) gives COMModo3, which
// belongs to the rate TXTPercIva.
QString modo(int n)
{
    return QStringLiteral("COMModo%1").arg(n);
}

// Name of a regime combo. 0 is on the I.V.A. retention tab, 1 on Ganancias, 2 on Ingresos Brutos
// and 3 on Monotributistas; the numbers must stay unique because controls are looked up by name
// over the whole form.
QString regimen(int n)
{
    return QStringLiteral("COMRegimen%1").arg(n);
}

// Here the code stands before the semicolon, the reverse of the mode and voucher lists, which is
// why the combo that shows it is declared with valorPrimero. The two-digit code fits the two
// positions the field has in the row.
const QStringList kResponsables = {QStringLiteral("01;RESPONSABLE INSCRIPTO"),
                                   QStringLiteral("02;RESPONSABLE NO INSCRIPTO"),
                                   QStringLiteral("03;NO RESPONSABLE"),
                                   QStringLiteral("04;SUJETO EXENTO"),
                                   QStringLiteral("05;CONSUMIDOR FINAL"),
                                   QStringLiteral("06;RESPONSABLE MONOTRIBUTO"),
                                   QStringLiteral("07;SUJETO NO CATEGORIZADO"),
                                   QStringLiteral("08;PROVEEDOR DEL EXTERIOR"),
                                   QStringLiteral("09;CLIENTE DEL EXTERIOR"),
                                   QStringLiteral("10;IVA LIBERADO-LEY 19640"),
                                   QStringLiteral("11;RESPONSABLE INSCRIPTO-AGENTE PERCEPCION"),
                                   QStringLiteral("12;PEQUEÑO CONTRIBUYENTE EVENTUAL"),
                                   QStringLiteral("13;MONOTRIBUTISTA SOCIAL"),
                                   QStringLiteral("14;PEQUEÑO CONTRIBUYENTE EVENTUAL SOCIAL")};

// Builds a numeric field that starts at 0. fila picks the stored row, posicion and ancho the
// stretch of characters inside it; neighbouring fields must not overlap, so a wider field means
// moving those after it.
Campo numero(const QString &nombre, const QString &etiqueta, int fila, int posicion, int ancho,
             Ranura ranura, bool calculadora = false)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Numero,
            .empaque = Empaque::Numero,
            .fila = fila,
            .posicion = posicion,
            .ancho = ancho,
            .ranura = ranura,
            .inicial = QStringLiteral("0"),
            .calculadora = calculadora};
}

// Builds a choice stored as a single character, the letter after the semicolon of the chosen
// element. inicial has to be one of those letters.
Campo opciones(const QString &nombre, const QString &etiqueta, int fila, int posicion, int alfa,
               const QStringList &elementos, const QString &inicial)
{
    return {.nombre = nombre,
            .etiqueta = etiqueta,
            .control = Control::Opciones,
            .fila = fila,
            .posicion = posicion,
            .ancho = 1,
            .ranura = {'A', alfa},
            .elementos = elementos,
            .inicial = inicial};
}

// Builds a regime combo three characters wide, the same width as the key of the regimes table, so
// the stored value is the whole regime code. Whether it may be left blank depends on the tab: only
// the Ingresos Brutos one passes false.
Campo comboRegimen(int n, int fila, int posicion, Ranura ranura, bool requerido)
{
    return {.nombre = regimen(n),
            .etiqueta = QStringLiteral("Régimen"),
            .control = Control::Combo,
            .fila = fila,
            .posicion = posicion,
            .ancho = 3,
            .ranura = ranura,
            .valorPrimero = true,
            .requerido = requerido,
            .conserva = true,
            .conservaSiFalta = true};
}

// The regime combos of every tab, filled from the regime codes.
void cargoRegimenes(EditorTablas &e)
{
    auto *primero = e.Control<ComboMultiColumna>(regimen(0));
    // The table is read once, into combo 0, and the other three are copies of it. Combo 0 must
    // therefore be filled before the loop, and the code and description widths of 3 and 50 must
    // agree with those declared in regimenes().
    RutinasDorsel::CargoComboTablas(*primero, QStringLiteral("52"), 3, 50, {});
    for (int n = 1; n < 4; ++n)
        RutinasDorsel::CopioCombo(*primero, *e.Control<ComboMultiColumna>(regimen(n)));
}

// The kind of the tax code shown: its modes, the party's combos and the rate number follow it.
void cambioTipo(EditorTablas &e, const QString &pais)
{
    // The lists are rebuilt on each change of type, since the letters on offer differ: type A
    // computes with D, the others with A. For type C outside country Z, slot 0 offers A, B and C,
    // while slot 1 offers only A and C.
    const QString tipo = e.ValorDe(QStringLiteral("OPTTipo")).texto;
    for (int n = 0; n < 5; ++n) {
        QStringList items{tipo == QLatin1String("A") ? QStringLiteral("Calcula;D")
                                                     : QStringLiteral("Calcula;A")};
        if ((tipo == QLatin1String("C") || tipo == QLatin1String("P")) && (n == 0 || n == 2) &&
            pais != QLatin1String("Z"))
            items << QStringLiteral("Suma el Impuesto al Precio;B");
        items << QStringLiteral("No Calcula;C");
        e.LlenoElementos(modo(n), items);
        // The first element is "Calcula" in every list built above, so a change of type returns
        // the five modes to calculating and drops the modes chosen before.
        e.Control<ComboMultiColumna>(modo(n))->setCurrentIndex(0);
    }
    auto *responsable = e.Control<ComboMultiColumna>(QStringLiteral("COMResponsableDGI"));
    auto *letra = e.Control<ComboMultiColumna>(QStringLiteral("COMComprobante"));
    // Only for an article code in country Z does the responsible combo hold states instead of
    // kinds of taxpayer; both uses share one control.
    const bool estados = pais == QLatin1String("Z") && tipo == QLatin1String("A");
    if (estados) {
        RutinasDorsel::CargoComboTablas(*responsable, QStringLiteral("03"), 2, 20, {});
        // The value before the semicolon is empty, so choosing the generic entry leaves the state
        // part of the key blank and the code is not tied to one state.
        responsable->AddItem(QStringLiteral(";Generico"));
    } else {
        e.LlenoElementos(QStringLiteral("COMResponsableDGI"), kResponsables);
    }
    const bool parte = tipo == QLatin1String("P") || tipo == QLatin1String("C");
    for (ComboMultiColumna *combo : {responsable, letra}) {
        combo->setEnabled(parte);
        if (!parte)
            combo->setCurrentIndex(-1);
        else if (combo->currentIndex() < 0 && combo->count() > 0)
            combo->setCurrentIndex(0);
    }
    if (pais == QLatin1String("Z")) {
        e.Etiqueta(QStringLiteral("COMResponsableDGI"))
            ->setText(estados ? QStringLiteral("Estado") : QStringLiteral("Tipo de Responsable"));
        // The loop above has just disabled and emptied this combo, because type A is not a party.
        // Here it holds the states and is needed for the key, so it is enabled again and given its
        // first element; this block has to stay after the loop.
        if (estados) {
            responsable->setEnabled(true);
            if (responsable->currentIndex() < 0 && responsable->count() > 0)
                responsable->setCurrentIndex(0);
        }
    }
    // For this country slots 1 and 2 offer only calculating or not. Slot 2 would otherwise keep
    // the "Suma el Impuesto al Precio" element added by the loop, and the mode of slot 1 is
    // visible for customers and suppliers alone.
    if (pais == QLatin1String("P")) {
        if (parte)
            for (int n : {1, 2}) {
                e.LlenoElementos(modo(n),
                                 {QStringLiteral("Calcula;A"), QStringLiteral("No Calcula;C")});
                e.Control<ComboMultiColumna>(modo(n))->setCurrentIndex(0);
            }
        e.MuestroCampo(modo(1), parte);
    }
    // The rate number belongs to article codes; for the other types it stays visible but cannot be
    // changed.
    e.Control(QStringLiteral("SPNTasa"))->setEnabled(tipo == QLatin1String("A"));
}

// The captions, tabs and fields that the country changes.
void aplicoPais(EditorTablas &e, const QString &pais)
{
    // The changes are applied once, on load, and nothing here undoes them: tabs and fields are
    // hidden, never shown again. Tab numbers do not shift when a tab is hidden, so the enum stays
    // valid throughout.
    QTabWidget *tabs = e.SSIndexTab1();
    const auto ocultoTabs = [tabs](std::initializer_list<int> lista) {
        for (int t : lista)
            tabs->setTabVisible(t, false);
    };
    const auto etiqueta = [&e](const QString &nombre, const QString &texto) {
        e.Etiqueta(nombre)->setText(texto);
    };
    const auto oculto = [&e](std::initializer_list<QString> nombres) {
        for (const QString &n : nombres)
            e.MuestroCampo(n, false);
    };
    const auto ocultoModos = [&e](std::initializer_list<int> lista) {
        for (int n : lista)
            e.MuestroCampo(modo(n), false);
    };
    const auto ocultoTasas = [&e](std::initializer_list<int> lista) {
        for (int n : lista)
            e.MuestroCampo(kTasas.at(n), false);
    };
    const QString responsable = QStringLiteral("COMResponsableDGI");
    // A blank country keeps all the tabs, fields and captions as the families declare them.
    if (pais.trimmed().isEmpty())
        return;
    if (pais == QLatin1String("P")) {
        ocultoTabs({RetIngresosBrutos});
        etiqueta(QStringLiteral("TXTImpInternos"), QStringLiteral("R.D.E"));
        etiqueta(QStringLiteral("TXTIvaNoInsc"), QStringLiteral("Monto Exento"));
        oculto({responsable});
        ocultoModos({1, 3, 4});
        ocultoTasas({2, 3, 4});
    } else if (pais == QLatin1String("R")) {
        ocultoTabs({RetIva});
        tabs->setTabText(RetGanancias, QStringLiteral("Renta 4ta. Categoria"));
        tabs->setTabText(RetIngresosBrutos, QStringLiteral("Imp.Extraor. Solidaridad"));
        etiqueta(responsable, QStringLiteral("Tipo de responsable ante la SUNAT"));
        etiqueta(QStringLiteral("TXTIva"), QStringLiteral("I.G.V."));
        etiqueta(QStringLiteral("TXTImpInternos"), QStringLiteral("I.S.C."));
        ocultoModos({1, 3, 4});
        ocultoTasas({1, 3, 4});
    } else if (pais == QLatin1String("B")) {
        ocultoTabs({RetIva});
        // The tab keeps its fields and its table and only its caption changes, so the code that
        // reads or fills it by name or index needs no special case for the country.
        tabs->setTabText(RetGanancias, QStringLiteral("Retención IBE"));
        tabs->setTabText(RetIngresosBrutos, QStringLiteral("Retención IT"));
        oculto({responsable});
        ocultoModos({1, 2, 3, 4});
        ocultoTasas({1, 2, 3, 4});
    } else if (pais == QLatin1String("C")) {
        ocultoTabs({RetIva, RetIngresosBrutos});
        tabs->setTabText(RetGanancias, QStringLiteral("Retención Rentas"));
        oculto({responsable});
        ocultoModos({1, 2, 3, 4});
        ocultoTasas({1, 2, 3, 4});
    } else if (pais == QLatin1String("M")) {
        ocultoTabs({RetIva, RetGanancias, RetIngresosBrutos, Regimenes});
        ocultoModos({1, 2, 3, 4});
        ocultoTasas({1, 2, 3, 4});
    } else if (pais == QLatin1String("U")) {
        ocultoTabs({RetIva, RetGanancias, RetIngresosBrutos, Regimenes});
        etiqueta(QStringLiteral("TXTIvaNoInsc"), QStringLiteral("C.O.F.I.S."));
        e.Control(QStringLiteral("SPNTasa"))
            ->setToolTip(QStringLiteral("1-Tasa Basica  2-Tasa Minima"));
        oculto({responsable});
        ocultoModos({2, 3, 4});
        ocultoTasas({2, 3, 4});
    } else if (pais == QLatin1String("Z")) {
        ocultoTabs({RetIva, RetGanancias, RetIngresosBrutos, Regimenes});
        etiqueta(QStringLiteral("TXTIva"), QStringLiteral("I.C.M.S."));
        etiqueta(QStringLiteral("TXTPercIva"), QStringLiteral("I.C.M.S. Substit."));
        ocultoModos({1, 2, 4});
        ocultoTasas({1, 2, 4});
    } else {
        // A country not listed above loses the four retention tabs but keeps the fields and
        // captions of the tax codes unchanged.
        ocultoTabs({RetIva, RetGanancias, RetIngresosBrutos, Regimenes});
    }
}

Familia codigosImpuestos(const QString &pais)
{
    const bool estados = pais == QLatin1String("Z");
    Familia f;
    f.titulo = QStringLiteral("Códigos Impuestos");
    f.familia = QStringLiteral("02");
    // The key is the sum of its parts: type 1 plus code 2 makes 3, and the state adds 2 more in
    // country Z. A change to a part in clave has to be carried over to this width.
    f.anchoCodigo = estados ? 5 : 3;
    f.anchoCodigoEnLista = estados ? 6 : 3;
    f.clave = {{QStringLiteral("OPTTipo"), Normalizacion::ComoSeEscribe, 1},
               {QStringLiteral("TXTCodigo"), Normalizacion::Espacios, 2}};
    if (estados)
        f.clave.push_back({QStringLiteral("Estado"), Normalizacion::Espacios, 2, true});
    f.detalleAuditoria = QStringLiteral("Opciones Codigos Impuestos");
    f.campos = {
        {.nombre = QStringLiteral("OPTTipo"),
         .etiqueta = QStringLiteral("Tipo de Impuesto"),
         .control = Control::Combo,
         .empaque = Empaque::Ninguno,
         .elementos = {QStringLiteral("Artículos;A"), QStringLiteral("Proveedores;P"),
                       QStringLiteral("Clientes;C"), QStringLiteral("Interno;I")},
         .inicial = QStringLiteral("A")},
        {.nombre = QStringLiteral("TXTCodigo"), .etiqueta = QStringLiteral("Código")},
        {.nombre = QStringLiteral("TXTDescripcion"),
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = 15,
         .ranura = {'A', 1}},
        {.nombre = QStringLiteral("COMComprobante"),
         .etiqueta = QStringLiteral("Comprobante"),
         .control = Control::Combo,
         .posicion = 18,
         .ancho = 1,
         .ranura = {'A', 3},
         .elementos = {QStringLiteral("Comprobante A;A"), QStringLiteral("Comprobante B;B"),
                       QStringLiteral("Comprobante C;C"), QStringLiteral("Comprobante M;M"),
                       QStringLiteral("Comprobante Z (Zona Franca);Z"),
                       QStringLiteral("Comprobante E (Exportaciones/Importaciones);E")},
         .requerido = true},
        {.nombre = QStringLiteral("COMResponsableDGI"),
         .etiqueta = QStringLiteral("Tipo de Responsable"),
         .control = Control::Combo,
         .posicion = 16,
         .ancho = 2,
         .ranura = {'A', 2},
         .valorPrimero = true,
         .requerido = !estados},
    };
    const QStringList etiquetas = {QStringLiteral("I.V.A."), QStringLiteral("I.V.A. No Inscripto"),
                                   QStringLiteral("Impuestos Internos"),
                                   QStringLiteral("Percepción I.V.A."),
                                   QStringLiteral("Percepción I.Brutos")};
    // Gives the five slots their rate and mode. The rates take 7 characters from position 26, so
    // slot 4 covers 54 to 60 and ends just before SPNTasa at 61; the modes take one character
    // each, 19 to 23.
    for (int n = 0; n < 5; ++n) {
        f.campos.push_back(numero(kTasas.at(n), etiquetas.at(n), 0, 26 + 7 * n, 7, {'N', n + 1}));
        f.campos.push_back({.nombre = modo(n),
                            .etiqueta = QStringLiteral("Cálculo ") + etiquetas.at(n),
                            .control = Control::Combo,
                            .posicion = 19 + n,
                            .ancho = 1,
                            .ranura = {'A', 5 + n}});
    }
    f.campos.push_back({.nombre = QStringLiteral("SPNTasa"),
                        .etiqueta = QStringLiteral("Tasa"),
                        .control = Control::Giro,
                        .posicion = 61,
                        .ancho = 1,
                        .ranura = {'A', 4},
                        .inicial = QStringLiteral("1")});
    // A field that is not packed into the row and is never typed in: it exists so that the state
    // can be part of the key. The completo hook fills it from the responsible combo.
    if (estados)
        f.campos.push_back({.nombre = QStringLiteral("Estado"), .empaque = Empaque::Ninguno});
    // The country is captured by value because the hook runs after this function has returned,
    // when the reference parameter may no longer be valid. The editor is the context object of the
    // connections, so they end when it is destroyed.
    f.alCargar = [pais](EditorTablas &e) {
        auto *tipo = e.Control<ComboMultiColumna>(QStringLiteral("OPTTipo"));
        QObject::connect(tipo, &QComboBox::currentIndexChanged, &e,
                         [&e, pais] { cambioTipo(e, pais); });
        // "No Calcula" leaves nothing to compute: the rate of that slot is 0.
        for (int n = 0; n < 5; ++n)
            QObject::connect(e.Control<ComboMultiColumna>(modo(n)), &QComboBox::currentIndexChanged,
                             &e, [&e, n] {
                                 if (e.ValorDe(modo(n)).texto == QLatin1String("C"))
                                     e.PongoValor(kTasas.at(n), {});
                             });
        if (QWidget *estado = e.Control(QStringLiteral("Estado")))
            estado->hide();
        // The first call sets up the lists for the initial type without waiting for a change.
        // aplicoPais follows so that its hiding has the last word: for country P, slots 1, 3 and 4
        // end up without their mode combos.
        cambioTipo(e, pais);
        aplicoPais(e, pais);
    };
    // The state is a part of the key of an article's tax code only.
    f.completo = [](const EditorTablas &, Valores &v) {
        const Valor responsable = v.value(QStringLiteral("COMResponsableDGI"));
        // The field exists in country Z only, so elsewhere the values are left as they are. With
        // type A, code 10 and state SP the key becomes A10SP, its full 5 characters; with type C,
        // or with the combo inactive, the state part is blank.
        if (v.contains(QStringLiteral("Estado")))
            v[QStringLiteral("Estado")].texto =
                v.value(QStringLiteral("OPTTipo")).texto == QLatin1String("A") && responsable.activo
                    ? responsable.texto
                    : QString();
    };
    // The check receives type and code joined, for example A10 or C05, and its answer is passed
    // straight back to the editor. The state is not part of what is looked up.
    f.antesDeEliminar = [](EditorTablas &, const Valores &v) {
        return RutinasDorsel::ControloCodigoEnUso(QStringLiteral("SI02"),
                                                  v.value(QStringLiteral("OPTTipo")).texto +
                                                      v.value(QStringLiteral("TXTCodigo")).texto);
    };
    return f;
}

Familia retencionIva()
{
    Familia f;
    f.titulo = QStringLiteral("Retención I.V.A.");
    f.familia = QStringLiteral("48");
    f.anchoCodigo = 2;
    f.clave = {{QStringLiteral("COMCodigoFactura"), Normalizacion::ComoSeEscribe, 2}};
    f.campos = {
        {.nombre = QStringLiteral("COMCodigoFactura"),
         .etiqueta = QStringLiteral("Código"),
         .control = Control::Combo,
         .empaque = Empaque::Ninguno,
         .valorPrimero = true,
         .requerido = true,
         .conserva = true},
        numero(QStringLiteral("TXTMinimoIVA"), QStringLiteral("Mínimo de la Retención"), 0, 1, 15,
               {'N', 1}),
        numero(QStringLiteral("TXTPorcentajeIVA"), QStringLiteral("Porcentaje de la Retención"), 0,
               16, 5, {'N', 2}),
        opciones(QStringLiteral("OPTCalculoIva"), QStringLiteral("Cálculo Retención"), 0, 26, 1,
                 {QStringLiteral("Precio Neto;S"), QStringLiteral("Total;T"),
                  QStringLiteral("I.V.A.;I")},
                 QStringLiteral("S")),
        comboRegimen(0, 0, 61, {'A', 2}, true),
    };
    // Index 2 is the percentage: the key combo is 0 and the minimum is 1. Adding a field before it
    // in the list above means changing this index too.
    f.campos[2].empaque = Empaque::NumeroIzquierda;
    // The percentage covers 16 to 20 and the calculation option sits at 26, so the five positions
    // from 21 are kept as blanks between them.
    f.blancos = {{0, 21, 5}};
    return f;
}

Familia retencionGanancias()
{
    Familia f;
    f.titulo = QStringLiteral("Retención Ganancias");
    f.familia = QStringLiteral("49");
    f.anchoCodigo = 2;
    f.clave = {{QStringLiteral("TXTCodRetGan"), Normalizacion::ComoSeEscribe, 1}};
    // One retention code takes two stored rows: the key itself, and the key with a 1 added. A
    // field's fila is the index into this list, so fila 1 is the row whose key ends in that 1.
    f.sufijos = {QString(), QStringLiteral("1")};
    f.campos = {
        {.nombre = QStringLiteral("TXTCodRetGan"),
         .etiqueta = QStringLiteral("Código de Retención")},
        {.nombre = QStringLiteral("TXTDescripcionGan"),
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = 15,
         .ranura = {'A', 1}},
        numero(QStringLiteral("TXTMinimoGan"), QStringLiteral("Mínimo no Imponible"), 0, 16, 10,
               {'N', 1}),
        numero(QStringLiteral("TXTMinRetGan"), QStringLiteral("Mínimo de la Retención"), 1, 16, 10,
               {'N', 2}),
        opciones(QStringLiteral("OPTCalculoGA"), QStringLiteral("Cálculo Retención"), 0, 60, 2,
                 {QStringLiteral("Acum. mensual;A"), QStringLiteral("Por pago;P")},
                 QStringLiteral("A")),
    };
    // Seven steps over the two rows: (row, position of the percentage, of the upper amount).
    const int tramos[7][3] = {{0, 26, 31}, {0, 41, 46}, {1, 26, 31}, {1, 41, 46},
                              {1, 56, 64}, {1, 74, 79}, {1, 89, 0}};
    // A step takes 15 characters, 5 for the percentage and 10 for the amount: step 1 uses 26 to 30
    // and 31 to 40, and step 2 starts at 41. In the second row the amount of step 5 jumps from 61
    // to 64, because 61 to 63 hold the regime combo.
    for (int n = 0; n < 7; ++n) {
        const QString paso = QStringLiteral("%1º Tramo").arg(n + 1);
        f.campos.push_back(numero(QStringLiteral("TXT%1PorGan").arg(n + 1),
                                  QStringLiteral("Porcentaje"), tramos[n][0], tramos[n][1], 5,
                                  {'N', 3 + n}, n == 0));
        // back() is the field just added, so this must come before the next push_back; the shared
        // text puts the percentage and amount of a step on one line.
        f.campos.back().renglon = paso;
        // A 0 in the third column means no upper amount. The last step, {1, 89, 0}, gets a
        // percentage only and so applies to everything above the limit of the sixth.
        if (tramos[n][2] > 0) {
            // The amounts use number slots 1 to 7, like the two minimums and the percentages; the
            // extra 1 in the slot is what tells an amount from a field with the same number, such
            // as TXTMinimoGan in slot N 1.
            f.campos.push_back(numero(QStringLiteral("TXT%1ImpGan").arg(n + 1),
                                      QStringLiteral("Importe Hasta"), tramos[n][0], tramos[n][2],
                                      10, {'N', n + 1, 1}, n < 2));
            f.campos.back().renglon = paso;
        }
    }
    f.campos.push_back(comboRegimen(1, 1, 61, {'A', 3}, true));
    return f;
}

QString jurisdiccion(const EditorTablas &e)
{
    return e.ValorDe(QStringLiteral("COMJurisdiccion")).texto;
}

// The agent number proposed by the company's registration for the jurisdiction; the
// calculation article only where it applies.
void cambioJurisdiccion(EditorTablas &e)
{
    const QString j = jurisdiccion(e);
    // The proposal goes only into an empty field, so a number that was typed or loaded is not
    // replaced when the jurisdiction changes. CF has its own registration number; every other
    // jurisdiction, including none chosen, takes the general one.
    auto *agente = e.Control<QLineEdit>(QStringLiteral("TXTInscAgenteRetIBV"));
    if (agente->text().trimmed().isEmpty())
        agente->setText((j == QLatin1String("CF") ? DatosGenerales.InscAgenteRetIBP
                                                  : DatosGenerales.InscAgenteRetIB)
                            .trimmed());
    // The calculation article is shown for jurisdiction SF alone and hidden again as soon as
    // another is chosen.
    e.MuestroCampo(QStringLiteral("TXTArticuloCalculo"), j == QLatin1String("SF"));
}

Familia retencionIngresosBrutos()
{
    Familia f;
    f.titulo = QStringLiteral("Retención Ingresos Brutos");
    f.familia = QStringLiteral("53");
    f.anchoCodigo = 3;
    f.clave = {{QStringLiteral("COMJurisdiccion"), Normalizacion::ComoSeEscribe, 2},
               {QStringLiteral("TXTCodRetIBV"), Normalizacion::ComoSeEscribe, 1}};
    // Five stored rows make up one code. Rows 0 and 1 hold the calculation, row 2 the agent,
    // province, regime, account and article, and rows 3 and 4 the two heading lines of the
    // certificate, 75 characters each.
    f.sufijos = {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4")};
    f.paginas = {QStringLiteral("Datos 1 de 2"), QStringLiteral("Datos 2 de 2")};
    // Shortens the declaration of the text fields. An alfa of 0 stands for a field without a slot;
    // the loop at the end of this function turns it into an empty slot, so that loop is needed for
    // these fields to be declared correctly.
    const auto texto = [](const QString &nombre, const QString &etiqueta, int fila, int posicion,
                          int ancho, int alfa, bool requerido = false) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .fila = fila,
                     .posicion = posicion,
                     .ancho = ancho,
                     .ranura = {'A', alfa},
                     .requerido = requerido,
                     .conserva = true};
    };
    f.campos = {
        {.nombre = QStringLiteral("COMJurisdiccion"),
         .etiqueta = QStringLiteral("Jurisdicción"),
         .control = Control::Combo,
         .empaque = Empaque::Ninguno,
         .valorPrimero = true,
         .conserva = true},
        {.nombre = QStringLiteral("TXTCodRetIBV"),
         .etiqueta = QStringLiteral("Código de Retención")},
        texto(QStringLiteral("TXTDescripcionIBV"), QStringLiteral("Descripción"), 0, 1, 15, 1),
        texto(QStringLiteral("TXTInscAgenteRetIBV"), QStringLiteral("Nº Agente de Retención"), 2, 1,
              15, 3, true),
        texto(QStringLiteral("TXTProvinciaV"), QStringLiteral("Provincia"), 2, 31, 15, 4),
        texto(QStringLiteral("TXTRetOtras"), QStringLiteral("Cuenta de Fondos"), 2, 51, 12, 0),
        texto(QStringLiteral("TXTLinea1"), QStringLiteral("Línea 1 Encabezado Certificado"), 3, 1,
              75, 0),
        texto(QStringLiteral("TXTLinea2"), QStringLiteral("Línea 2 Encabezado Certificado"), 4, 1,
              75, 0),
        opciones(QStringLiteral("OPTCalculoIBV"), QStringLiteral("Cálculo Retención"), 0, 60, 2,
                 {QStringLiteral("SubTotal;S"), QStringLiteral("Total;T")}, QStringLiteral("S")),
        opciones(QStringLiteral("OPTFormaIBV"), QStringLiteral("Forma de Cálculo"), 0, 62, 5,
                 {QStringLiteral("Acum. mensual;A"), QStringLiteral("Por pago;P")},
                 QStringLiteral("P")),
    };
    const int tramos[5][3] = {{0, 26, 31}, {0, 41, 46}, {1, 26, 31}, {1, 41, 46}, {1, 56, 0}};
    // Same scheme as for Ganancias with five steps: two in row 0 and three in row 1, where the
    // fifth, at position 56, has no upper amount.
    for (int n = 0; n < 5; ++n) {
        const QString paso = QStringLiteral("%1º Tramo").arg(n + 1);
        f.campos.push_back(numero(QStringLiteral("TXT%1PorIBV").arg(n + 1),
                                  QStringLiteral("Porcentaje"), tramos[n][0], tramos[n][1], 5,
                                  {'N', 3 + n}));
        f.campos.back().renglon = paso;
        if (tramos[n][2] > 0) {
            f.campos.push_back(numero(QStringLiteral("TXT%1ImpIBV").arg(n + 1),
                                      QStringLiteral("Importe"), tramos[n][0], tramos[n][2], 10,
                                      {'N', n + 1, 1}));
            f.campos.back().renglon = paso;
        }
    }
    Campo articulo = texto(QStringLiteral("TXTArticuloCalculo"),
                           QStringLiteral("Artículo de Cálculo"), 2, 63, 3, 7);
    articulo.conservaSiFalta = true;
    f.campos.push_back(articulo);
    f.campos.push_back(numero(QStringLiteral("TXTMinimoIBV"),
                              QStringLiteral("Mínimo Sujeto a Retención"), 0, 16, 10, {'N', 1}));
    f.campos.push_back(numero(QStringLiteral("TXTMinRetIBV"),
                              QStringLiteral("Mínimo de la Retención"), 1, 16, 10, {'N', 2}));
    Campo combo = comboRegimen(2, 2, 46, {'A', 6}, false);
    f.campos.push_back(combo);
    // This has to run after the last push_back, since it settles slot and page for the whole list.
    // A field added later would keep the defaults.
    for (Campo &c : f.campos) {
        if (c.ranura.numero == 0)
            c.ranura = {};
        // Page 1 gets the options, the numbers, the calculation article and the regime; the key
        // and the descriptive texts stay on page 0. A new text field lands on the first page
        // unless it is named here.
        const bool segunda = c.control == Control::Opciones || c.control == Control::Numero ||
                             c.nombre == QLatin1String("TXTArticuloCalculo") ||
                             c.nombre == regimen(2);
        c.pagina = segunda ? 1 : 0;
    }
    f.alCargar = [](EditorTablas &e) {
        QObject::connect(e.Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion")),
                         &QComboBox::currentIndexChanged, &e, [&e] { cambioJurisdiccion(e); });
        QWidget *cuenta = e.Control(QStringLiteral("TXTRetOtras"));
        if (!RutinasPemrin::HayConsultaCuentasFondos())
            cuenta->setToolTip(
                QStringLiteral("La consulta de cuentas de fondos no está disponible."));
        // The answer comes back in the global RespuestaConsulta. The field is overwritten only if
        // the query reports success and the answer is not empty, so otherwise what was typed
        // stays. The cast is unchecked: the field must remain a line edit.
        AlClicDerecho(cuenta, [cuenta](Qt::KeyboardModifiers) {
            if (RutinasPemrin::ConsultoCuentasFondos(cuenta) && !RespuestaConsulta.isEmpty())
                static_cast<QLineEdit *>(cuenta)->setText(RespuestaConsulta);
        });
        // Sets the proposed agent number and the visibility of the article for the jurisdiction
        // shown at the start, before any change signal arrives.
        cambioJurisdiccion(e);
    };
    // A regime without its third row takes the company's province.
    f.alMostrar = [](EditorTablas &e) {
        QString error;
        // The key is composed from the two key fields by the editor's own routine, so it follows
        // the widths and normalization in clave. The error text is not shown; an empty key simply
        // skips the lookup.
        const QString clave = ClaveDe(
            e.FamiliaActual(),
            {{QStringLiteral("COMJurisdiccion"), e.ValorDe(QStringLiteral("COMJurisdiccion"))},
             {QStringLiteral("TXTCodRetIBV"), e.ValorDe(QStringLiteral("TXTCodRetIBV"))}},
            error);
        // The suffix 2 names the row that stores the province, so for jurisdiction SF and code 1
        // the row read ends in SF12. When that row exists its province is left untouched, even if
        // blank.
        if (!clave.isEmpty() && RutinasPemrin::LeoFuncionTablas(clave + QLatin1Char('2')).isEmpty())
            e.PongoValor(QStringLiteral("TXTProvinciaV"),
                         ValorTexto(DatosGenerales.Provincia.trimmed()));
    };
    return f;
}

Familia codigosCuit(const QString &pais)
{
    Familia f;
    // The caption configured for the tax identifier names both the tab and the first kind of
    // number; if it is blank, C.U.I.T. is used.
    const QString caption = EtiquetaIdTributaria.trimmed().isEmpty()
                                ? QStringLiteral("C.U.I.T.")
                                : EtiquetaIdTributaria.trimmed();
    f.titulo = QStringLiteral("Códigos ") + caption;
    f.familia = QStringLiteral("21");
    f.anchoCodigo = 2;
    f.clave = {{QStringLiteral("TXTCodigoCUIT"), Normalizacion::ComoSeEscribe, 2}};
    // The letter or digit after the semicolon is what gets stored, one character at position 21,
    // so the codes must stay one character long and distinct. L is offered only for a blank
    // country and P only for Z.
    QStringList tipos{caption + QStringLiteral(";C")};
    if (pais.trimmed().isEmpty())
        tipos << QStringLiteral("C.U.I.L.;L");
    else if (pais == QLatin1String("Z"))
        tipos << QStringLiteral("C.P.F.;P");
    tipos << QStringLiteral("Libreta Enrolamiento;0") << QStringLiteral("Libreta Civica;1")
          << QStringLiteral("D.N.I.;2") << QStringLiteral("Pasaporte;3")
          << QStringLiteral("Cedula Identidad;4");
    f.campos = {
        {.nombre = QStringLiteral("TXTCodigoCUIT"), .etiqueta = QStringLiteral("Código")},
        {.nombre = QStringLiteral("TXTDescripcionCUIT"),
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = 15,
         .ranura = {'A', 1}},
        {.nombre = QStringLiteral("COMTipoCUIT"),
         .etiqueta = QStringLiteral("Tipo de Número"),
         .control = Control::Combo,
         .posicion = 21,
         .ancho = 1,
         .ranura = {'A', 2},
         .elementos = tipos,
         .requerido = true,
         .conserva = true},
    };
    // The first element is the tax identifier itself, code C, so a required field starts with the
    // usual kind already chosen.
    f.alCargar = [](EditorTablas &e) {
        e.Control<ComboMultiColumna>(QStringLiteral("COMTipoCUIT"))->setCurrentIndex(0);
    };
    return f;
}

Familia regimenes()
{
    Familia f;
    f.titulo = QStringLiteral("Regímenes de Retenciones");
    f.familia = QStringLiteral("52");
    f.anchoCodigo = 3;
    f.anchoFuncionEnLista = 50;
    f.clave = {{QStringLiteral("TXTCodRegimen"), Normalizacion::Ceros, 3}};
    f.campos = {
        {.nombre = QStringLiteral("TXTCodRegimen"),
         .etiqueta = QStringLiteral("Código de Régimen")},
        {.nombre = QStringLiteral("TXTDescRegimen"),
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = 50,
         .ranura = {'A', 1}},
    };
    // The other tabs offer a new or deleted regime at once.
    f.alGrabar = [](EditorTablas &e, bool) { cargoRegimenes(e); };
    // The combos on the other tabs hold copies of this table, so they are reloaded after a
    // deletion as well as after a save.
    f.alEliminar = [](EditorTablas &e, const Valores &) { cargoRegimenes(e); };
    return f;
}

Familia monotributistas()
{
    Familia f;
    f.titulo = QStringLiteral("Retención a Monotributistas");
    f.familia = QStringLiteral("54");
    // There is no key to choose and no list: the tab always edits the same two rows, 01 with the
    // annual minimums and 02 with the I.V.A. retention. That is why no clave is declared.
    f.sinLista = true;
    f.sufijos = {QStringLiteral("01"), QStringLiteral("02")};
    f.campos = {
        numero(QStringLiteral("TXTAlicIVA0"), QStringLiteral("Venta de Cosas Muebles"), 0, 1, 14,
               {'N', 1}),
        numero(QStringLiteral("TXTAlicIVA1"), QStringLiteral("Locaciones y/o Servicios"), 0, 15, 14,
               {'N', 2}),
        numero(QStringLiteral("TXTAlicRet"), QStringLiteral("Alícuota de Retención"), 1, 11, 10,
               {'N', 1, 1}),
        comboRegimen(3, 1, 21, {'A', 2, 1}, true),
    };
    // The frame follows the stored row, so moving a field to another row also moves it on the
    // screen.
    for (Campo &c : f.campos)
        c.marco = c.fila == 0 ? QStringLiteral("Minimos Acumulados Anuales")
                              : QStringLiteral("Retención de I.V.A.");
    f.constantes = {{0, 1, QStringLiteral("Minimos Anuales")}, {1, 1, QStringLiteral("I.V.A.")}};
    // In the second row the retention rate begins at position 11 and the regime at 21; the ten
    // positions before them are filled with blanks.
    f.blancos = {{1, 1, 10}};
    // The two fixed rows are shown without a list, as the save compares them.
    f.cargoSinLista = [](EditorTablas &e) { e.MuestroEntrada(); };
    // With no list to move to another entry, the deleted figures would stay on the screen, so the
    // three numbers are emptied here.
    f.alEliminar = [](EditorTablas &e, const Valores &) {
        for (const QString &n : {QStringLiteral("TXTAlicIVA0"), QStringLiteral("TXTAlicIVA1"),
                                 QStringLiteral("TXTAlicRet")})
            e.PongoValor(n, {});
    };
    return f;
}

} // namespace

// The order of the vector is the order of the tabs and has to follow the Tab enum, because
// aplicoPais hides pages by those numbers and the line below picks a family by one of them.
std::vector<Familia> FRMImpuestos::Familias(const QString &pais)
{
    std::vector<TablasCodificadas::Familia> familias{
        codigosImpuestos(pais), retencionIva(), retencionGanancias(), retencionIngresosBrutos(),
        codigosCuit(pais),      regimenes(),    monotributistas()};
    // The regimes, the jurisdictions and the voucher codes exist where retentions are made.
    const bool retiene = pais.trimmed().isEmpty() || pais == QLatin1String("B") ||
                         pais == QLatin1String("R") || pais == QLatin1String("P") ||
                         pais == QLatin1String("C");
    // One hook fills the combos of four tabs, so the controls of all of them must exist before it
    // runs. It hangs on the I.V.A. retention family because that one has no alCargar of its own;
    // on RetIngresosBrutos it would replace the hook that connects the jurisdiction.
    if (retiene)
        familias[RetIva].alCargar = [](EditorTablas &e) {
            cargoRegimenes(e);
            RutinasDorsel::CargoComboJurisdicciones(
                *e.Control<ComboMultiColumna>(QStringLiteral("COMJurisdiccion")), false, false,
                false);
            // The voucher codes are two characters wide, the width of the key in retencionIva(),
            // where the chosen code is the whole key.
            RutinasDorsel::CargoComboTablas(
                *e.Control<ComboMultiColumna>(QStringLiteral("COMCodigoFactura")),
                QStringLiteral("12"), 2, 15, QStringLiteral("ABMRETC"));
        };
    return familias;
}

// Familias runs before the base class is constructed, so it cannot depend on any state of the
// form. The country is read at this moment: general data must be loaded before the form is
// created, and a later change of country does not affect a form already open.
FRMImpuestos::FRMImpuestos(QWidget *parent)
    : EditorTablas(QStringLiteral("Impuestos"), QStringLiteral("TM"), Familias(DatosGenerales.PAIS),
                   QStringLiteral("LSTDatos"), parent)
{
}

void FRMImpuestos::CargoRegimenes()
{
    // The combos are found by name through the editor, so this can be called only once its
    // controls have been created.
    cargoRegimenes(*this);
}

// Runs on every close, whether or not a table was changed, so that the rates and general data kept
// in memory reflect what was saved here without restarting the program.
void FRMImpuestos::AlCerrar()
{
    RutinasDorsel::CargoAlicuotasVigentes();
    RutinasSarvel::CargoDatosGenerales();
}
