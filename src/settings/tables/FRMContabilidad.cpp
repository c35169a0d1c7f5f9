/*
 * Defines the eight accounting tabs as data for EditorTablas, with hooks where a tab needs more
 * than storing fields. The country code passed to Familias decides which values an entry line can
 * take and how they are worded. Seven tabs work over the editor's list; the date control has none
 * and brings its own load, save and delete for five rows, one per module, which are written
 * together. Those hooks share the rows kept in FilasMostradas, so loading has to come before
 * saving. When the window closes, the general data is read again.
 */
#include "FRMContabilidad.h"

#include "CargaDatosGenerales.h"
#include "ComboMultiColumna.h"
#include "ConsultasTablas.h"
#include "CuentasDeAsiento.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "EditFecha.h"
#include "FormatoFecha.h"
#include "FuncionTablas.h"
#include "GrabacionFilas.h"
#include "ListaOpciones.h"
#include "PerfilUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesRedondeo.h"
#include "TablasCombos.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>

using namespace TablasCodificadas;

namespace {

// The order must match the vector returned by Familias: the constructor uses ControlFechas, here
// 5, as the index of the tab to enable or disable.
enum TabContabilidad {
    Asientos,
    Imputaciones,
    CentroCostos,
    Cotizaciones,
    Indices,
    ControlFechas,
    Efe,
    Monedas
};

// The position in this list is the module number used in row keys and control names, and number 2,
// Fondos, is the row the shared options are read from. Reordering it would attach stored rows to
// other modules.
const QStringList kModulos = {QStringLiteral("Ventas"), QStringLiteral("Proveedores"),
                              QStringLiteral("Fondos"), QStringLiteral("Stock"),
                              QStringLiteral("Importación")};

// Looks first in the table of the country and then in the general one. The country must match its
// key exactly, so ValoresModelo passes it through paisDeLista first.
QString textoDeValor(const QString &pais, QChar codigo)
{
    // Built once, on the first call. Codes are case-sensitive: 'A' is the I.V.A. perception and
    // 'a' the general contributions retention.
    static const QHash<QChar, QString> propios = [] {
        QHash<QChar, QString> t{
            {QLatin1Char('1'), QStringLiteral("Neto Gravado")},
            {QLatin1Char('2'), QStringLiteral("Neto No Gravado")},
            {QLatin1Char('3'), QStringLiteral("I.V.A.")},
            {QLatin1Char('4'), QStringLiteral("I.V.A. No Inscripto")},
            {QLatin1Char('9'), QStringLiteral("Impuestos Internos")},
            {QLatin1Char('A'), QStringLiteral("Percepción de I.V.A.")},
            {QLatin1Char('B'), QStringLiteral("Percepción de Aduana")},
            {QLatin1Char('C'), QStringLiteral("Percepción de Ingresos Brutos")},
            {QLatin1Char('W'), QStringLiteral("Percepción Vales Alimentarios")},
            {QLatin1Char('X'), QStringLiteral("Percepción Otras")},
            {QLatin1Char('D'), QStringLiteral("Importe Total")},
            {QLatin1Char('E'), QStringLiteral("Recargo Financiero")},
            {QLatin1Char('F'), QStringLiteral("Descuento por Artículo")},
            {QLatin1Char('G'), QStringLiteral("Bonificación")},
            {QLatin1Char('H'), QStringLiteral("Retención de I.V.A.")},
            {QLatin1Char('I'), QStringLiteral("Retención de Ganancias")},
            {QLatin1Char('J'), QStringLiteral("Retención de Ingresos Brutos Capital")},
            {QLatin1Char('M'), QStringLiteral("Retención de Constructoras")},
            {QLatin1Char('N'), QStringLiteral("Retención de Servicios Eventuales")},
            {QLatin1Char('Y'), QStringLiteral("Retención de Servicio Limpieza")},
            {QLatin1Char('Z'), QStringLiteral("Retención de Servicio Seguridad")},
            {QLatin1Char('a'), QStringLiteral("Retención General de Contribuciones")},
            {QLatin1Char('O'), QStringLiteral("Retención de Ingresos Brutos Provincias")},
            {QLatin1Char('P'), QStringLiteral("Otras Retenciones")},
            {QLatin1Char('K'), QStringLiteral("Valorización Precio.Prom.Pond.")},
            {QLatin1Char('L'), QStringLiteral("Valorización Precio.Ult.Compra.")},
            {QLatin1Char('b'), QStringLiteral("Neto Recibido/Pagado")}};
        // Each character takes the rate number of its place plus one: 'c' is Neto Gravado Tasa 1,
        // 'g' Neto No Gravado Tasa 1 and '5' I.V.A. Tasa 1. The three strings need four
        // characters, as at() does not accept an index past the end.
        const QString tasas = QStringLiteral("cdef");
        const QString noGravadas = QStringLiteral("ghij");
        const QString iva = QStringLiteral("5678");
        for (int i = 0; i < 4; ++i) {
            t.insert(tasas.at(i), QStringLiteral("Neto Gravado Tasa %1").arg(i + 1));
            t.insert(noGravadas.at(i), QStringLiteral("Neto No Gravado Tasa %1").arg(i + 1));
            t.insert(iva.at(i), QStringLiteral("I.V.A. Tasa %1").arg(i + 1));
        }
        const QString percepciones = QStringLiteral("klmno");
        for (int i = 0; i < 5; ++i)
            t.insert(percepciones.at(i), QStringLiteral("Percepción de IIBB %1").arg(i + 1));
        const QString retenciones = QStringLiteral("QRSTUV");
        for (int i = 0; i < 6; ++i)
            t.insert(retenciones.at(i),
                     QStringLiteral("Retención de Ingresos Brutos %1").arg(i + 1));
        return t;
    }();
    // Holds just the texts that differ from the general ones. For country R, code '3' gives
    // I.G.V., while '1' is not listed and falls through to Neto Gravado.
    static const QHash<QString, QHash<QChar, QString>> deLosPaises = {
        {QStringLiteral("Z"),
         {{QLatin1Char('1'), QStringLiteral("Base Calculo")},
          {QLatin1Char('2'), QStringLiteral("Isentas")},
          {QLatin1Char('3'), QStringLiteral("I.C.M.S.")},
          {QLatin1Char('A'), QStringLiteral("I.C.M.S. Substit.")}}},
        {QStringLiteral("R"),
         {{QLatin1Char('3'), QStringLiteral("I.G.V.")},
          {QLatin1Char('9'), QStringLiteral("I.S.C.")},
          {QLatin1Char('I'), QStringLiteral("Retención 4ta.Categoria")},
          {QLatin1Char('J'), QStringLiteral("Retención de Solidaridad")}}},
        {QStringLiteral("U"), {{QLatin1Char('4'), QStringLiteral("C.O.F.I.S.")}}},
        {QStringLiteral("B"),
         {{QLatin1Char('I'), QStringLiteral("Retención IBE")},
          {QLatin1Char('J'), QStringLiteral("Retención IT")}}},
        {QStringLiteral("C"), {{QLatin1Char('I'), QStringLiteral("Retención de Rentas")}}},
        {QStringLiteral("P"), {{QLatin1Char('M'), QStringLiteral("Retención Cont.Public.Art 41")}}},
    };
    const QString propio = deLosPaises.value(pais).value(codigo);
    if (!propio.isEmpty())
        return propio;
    // The valuations carry no accent outside the home country and "Z".
    if ((codigo == QLatin1Char('K') || codigo == QLatin1Char('L')) && !pais.isEmpty() &&
        pais != QLatin1String("Z"))
        return QString(propios.value(codigo))
            .replace(QStringLiteral("Valorización"), QStringLiteral("Valorizacion"));
    // A code found in neither table gives an empty text; a code added to ordenDeValores therefore
    // needs its entry here as well.
    return propios.value(codigo);
}

QString ordenDeValores(const QString &pais)
{
    // Each character is one code, and their order is the order of the combo's entries. For country
    // Z there are ten, from '1' to 'b'; codes left out are not offered there.
    static const QHash<QString, QString> ordenes = {
        {QStringLiteral("P"), QStringLiteral("1cdef2ghij35678DFGKLHIMb")},
        {QStringLiteral("U"), QStringLiteral("1cdef2ghij356784DFGKLb")},
        {QStringLiteral("R"), QStringLiteral("1239DFGKLIJPb")},
        {QStringLiteral("B"), QStringLiteral("1cdef2ghij35678DFGKLIJb")},
        {QStringLiteral("C"), QStringLiteral("1cdef2ghij35678DFGKLIPb")},
        {QStringLiteral("M"), QStringLiteral("1cdef2ghij35678DFGKLb")},
        {QStringLiteral("Z"), QStringLiteral("123ADFGKLb")},
    };
    return ordenes.value(pais, QStringLiteral("1cdef2ghij356784"
                                              "9ABCklmnoWXDEFGHIJMNYZaOPKLQRSTUVb"));
}

// The home country for a blank code or one of no list.
QString paisDeLista(const QString &pais)
{
    const QString p = pais.trimmed();
    // Compares lists, not codes: an unknown country gets the general list, equals the blank one
    // and is turned into blank. A country given an entry identical to the general list would be
    // taken for home too and lose its own texts.
    return ordenDeValores(p) == ordenDeValores(QString()) ? QString() : p;
}

// A family of a code and its name.
Familia codigoYNombre(const QString &titulo, const QString &familia, const QString &codigo,
                      const QString &nombre, int anchoCodigo, int alfa,
                      const QString &etiquetaNombre = QStringLiteral("Descripción"))
{
    // The name fills positions 1 to 30 of the stored text, so a field added by a caller can start
    // at 31, as imputaciones does.
    Familia f;
    f.titulo = titulo;
    f.familia = familia;
    f.anchoCodigo = anchoCodigo;
    f.clave = {{codigo, Normalizacion::Recortado, anchoCodigo}};
    f.campos = {CampoClave(codigo, QStringLiteral("Código")),
                CampoTexto(nombre, etiquetaNombre, 1, 30, alfa)};
    return f;
}

// Keeps the account number in step with the kind of account: for a kind other than a number the
// text is emptied and the control disabled. Switching to another kind and back therefore loses the
// number typed. It runs on a change of kind, after clearing and after showing a line.
void cambioTipoCuentaAsiento(EditorTablas &e)
{
    const bool numero = CuentasDeAsiento::EsNumero(e);
    if (!numero)
        e.PongoValor(QStringLiteral("TXTNumeroCta"), ValorTexto(QString()));
    e.Control(QStringLiteral("TXTNumeroCta"))->setEnabled(numero);
}

Familia asientos(const QString &pais)
{
    Familia f;
    f.titulo = QStringLiteral("Asientos");
    f.familia = QStringLiteral("56");
    // A missing code or sequence takes the focus.
    f.campos = CuentasDeAsiento::ClaveDeLinea(f, true);
    // The text is laid out as account at 1 to 12, debit or credit at 16, value code at 17 and 18,
    // percentage at 21 to 26 and the value's wording at 36 to 65. The kind of account has no
    // position here: MuestroTipo and CompletoLinea deal with it. In the element lists, the part
    // after the semicolon is the value of the option.
    f.campos.insert(
        f.campos.end(),
        {
            {.nombre = CuentasDeAsiento::kTipo,
             .etiqueta = QStringLiteral("Tipo de Cuenta"),
             .control = Control::Opciones,
             .empaque = Empaque::Ninguno,
             .elementos = {QStringLiteral("Nº de Cuenta;1"),
                           QStringLiteral("Cuenta del Cliente o Proveedor o Código Movimiento;/"),
                           QStringLiteral("Cuenta Compra del Artículo o Comprobante;*"),
                           QStringLiteral("Cuenta Venta del Artículo o Comprobante;@"),
                           QStringLiteral("Cuenta Costo Mercadería del Artículo;&")},
             .inicial = QStringLiteral("1")},
            {.nombre = QStringLiteral("TXTNumeroCta"),
             .etiqueta = QStringLiteral("Nº de Cuenta"),
             .posicion = 1,
             .ancho = 12,
             .ranura = {'A', 1}},
            {.nombre = QStringLiteral("OPTDebCred"),
             .etiqueta = QStringLiteral("Opción"),
             .control = Control::Opciones,
             .posicion = 16,
             .ancho = 1,
             .ranura = {'A', 2},
             .elementos = {QStringLiteral("Débito;D"), QStringLiteral("Crédito;H")},
             .inicial = QStringLiteral("D")},
            {.nombre = QStringLiteral("COMValorCon"),
             .etiqueta = QStringLiteral("Valor del Débito o Crédito"),
             .control = Control::Combo,
             .posicion = 17,
             .ancho = 2,
             .ranura = {'A', 3},
             .requerido = true},
            {.nombre = QStringLiteral("TXTPorcentaje"),
             .etiqueta = QStringLiteral("Porcentaje"),
             .control = Control::Numero,
             .empaque = Empaque::Numero,
             .posicion = 21,
             .ancho = 6,
             .ranura = {'N', 1},
             .inicial = QStringLiteral("100")},
            // The value's text as the list shows it, written beside its code; never shown.
            {.nombre = QStringLiteral("TXTTextoValor"), .posicion = 36, .ancho = 30},
        });
    f.alCargar = [pais](EditorTablas &e) {
        e.MuestroCampo(QStringLiteral("TXTTextoValor"), false);
        QStringList valores = FRMContabilidad::ValoresModelo(pais);
        auto *combo = e.Control<ComboMultiColumna>(QStringLiteral("COMValorCon"));
        e.LlenoElementos(QStringLiteral("COMValorCon"), valores);
        RutinasSarvel::CargoComboListas(*combo);
        for (const char *n : {"TXTCodCon", "TXTSecCon"})
            e.Control<QLineEdit>(QString::fromLatin1(n))->setMaxLength(2);
        e.Control<QLineEdit>(QStringLiteral("TXTNumeroCta"))->setMaxLength(12);
        ConsultasTablas::ConConsultaContable(e.Control<QLineEdit>(QStringLiteral("TXTNumeroCta")),
                                             QStringLiteral("CTA"));
        // The editor is also the context of the connection, so Qt drops it when the editor is
        // destroyed and the captured reference cannot be used afterwards.
        QObject::connect(e.Control<ListaOpciones>(CuentasDeAsiento::kTipo), &ListaOpciones::Cambio,
                         &e, [&e] { cambioTipoCuentaAsiento(e); });
    };
    f.alLimpiar = [](EditorTablas &e) { cambioTipoCuentaAsiento(e); };
    f.alMostrar = [](EditorTablas &e) {
        // MuestroTipo goes first: the next call reads the kind to decide whether the account
        // number stays.
        CuentasDeAsiento::MuestroTipo(e);
        cambioTipoCuentaAsiento(e);
        // A line stored without a percentage carries the whole amount.
        const QString clave =
            QStringLiteral("SI561") +
            e.ValorDe(QStringLiteral("TXTCodCon")).texto.trimmed().rightJustified(2) +
            e.ValorDe(QStringLiteral("TXTSecCon")).texto.trimmed().rightJustified(2);
        // The stored row is read again because the number in the control cannot tell a blank
        // percentage from a stored zero. Code 3 and sequence 10 give the key SI561 310, each part
        // padded on the left to two places. mid counts from 0, so 20 is position 21, where the six
        // characters of the percentage begin.
        if (FuncionTablas::Completo(RutinasPemrin::LeoFuncionTablas(clave))
                .mid(20, 6)
                .trimmed()
                .isEmpty())
            e.PongoValor(QStringLiteral("TXTPorcentaje"), ValorNumero(100));
    };
    f.completo = [](const EditorTablas &e, Valores &v) {
        CuentasDeAsiento::CompletoLinea(e, v, QStringLiteral("TXTTextoValor"));
        // The number can be disabled and the wording is hidden; both are marked active so that
        // they are taken into the row all the same.
        v[QStringLiteral("TXTNumeroCta")].activo = true;
        v[QStringLiteral("TXTTextoValor")].activo = true;
    };
    return f;
}

Familia imputaciones()
{
    Familia f = codigoYNombre(QStringLiteral("Imputaciones"), QStringLiteral("43"),
                              QStringLiteral("TXTCodImp"), QStringLiteral("TXTDescImp"), 12, 1);
    // The alpha slot follows from the position: 31 - 29 is 2 and 32 - 29 is 3, next after slot 1,
    // which holds the name. A mark at another position would need another way to number its slot.
    for (const auto &[nombre, etiqueta, posicion] :
         {std::tuple{QStringLiteral("CHKCentroCosto"),
                     QStringLiteral("Trabaja con Centro de Costo"), 31},
          std::tuple{QStringLiteral("CHKAreaNegocio"),
                     QStringLiteral("Trabaja con Area de Negocio"), 32}})
        f.campos.push_back({.nombre = nombre,
                            .etiqueta = etiqueta,
                            .control = Control::Casilla,
                            .empaque = Empaque::Casilla,
                            .posicion = posicion,
                            .ancho = 1,
                            .ranura = {'A', posicion - 29}});
    return f;
}

Campo tasa(const QString &nombre, const QString &etiqueta, int posicion, int ancho, int nume)
{
    // Shared by the rates and the adjustment indices: a number that starts at 0 and carries four
    // decimals. The check in cotizaciones rounds its limits to the same four.
    Campo c = CampoNumero(nombre, etiqueta, posicion, ancho, nume);
    c.inicial = QStringLiteral("0");
    c.decimales = 4;
    return c;
}

Familia cotizaciones()
{
    Familia f;
    f.titulo = QStringLiteral("Cotizaciones");
    f.familia = QStringLiteral("37");
    f.anchoCodigo = 8;
    f.anchoCodigoEnLista = 10;
    // The key is the date with the year first, so descending order puts the latest date at the
    // top.
    f.descendente = true;
    f.detalleAuditoria = QStringLiteral("Opciones Cotizaciones");
    f.clave = {{QStringLiteral("TXTFecha"), Normalizacion::ComoSeEscribe, 8}};
    f.campos = {{.nombre = QStringLiteral("TXTFecha"),
                 .etiqueta = QStringLiteral("Fecha "),
                 .control = Control::Fecha,
                 .empaque = Empaque::Ninguno},
                tasa(QStringLiteral("TXTCotizacion"), QStringLiteral("Cotización 1"), 1, 10, 1),
                tasa(QStringLiteral("TXTCotizacion2"), QStringLiteral("Cotización 2"), 12, 10, 2)};
    f.blancos = {{0, 11, 1}};
    f.codigoEnLista = [](const QString &codigo) -> QString {
        const QDate d = FuncionTablas::FechaDeTexto(codigo, FuncionTablas::OrdenFecha::AnioPrimero);
        return d.isValid() ? FormatoFecha::Texto(d) : codigo;
    };
    f.codigoDeLista = [](const QString &linea) -> QString {
        // Reads back the ten characters codigoEnLista wrote, with the same pattern; a change to
        // one has to be made in the other.
        const QDate d = QDate::fromString(linea.left(10), FormatoFecha::Patron());
        return FuncionTablas::TextoFecha(d, FuncionTablas::OrdenFecha::AnioPrimero);
    };
    f.alLimpiar = [](EditorTablas &e) {
        e.PongoValor(QStringLiteral("TXTFecha"), ValorFecha(QDate::currentDate()));
    };
    // The first rate may not differ from the second by more than a tenth.
    f.controlo = [](EditorTablas &e) {
        const double primera = e.ValorDe(QStringLiteral("TXTCotizacion")).numero;
        const double segunda = e.ValorDe(QStringLiteral("TXTCotizacion2")).numero;
        // Without a second rate there is nothing to compare with; both limits would be 0 and a
        // first rate other than 0 would be refused.
        if (segunda == 0)
            return true;
        // With a second rate of 20 the first may go from 18 to 22, both included. Rounding to four
        // decimals removes the tiny binary remainders of 0.9 and 1.1, which could refuse a rate
        // exactly on the limit.
        const double desde = RutinasGenerales::RedondeoDecimales(segunda * 0.9, 4);
        const double hasta = RutinasGenerales::RedondeoDecimales(segunda * 1.1, 4);
        if (desde > primera || hasta < primera) {
            Dialogos::MsgBox(QStringLiteral("La cotización 1 difiere en mas de un 10% de la "
                                            "cotización 2"),
                             Dialogos::Icono::Informacion, QStringLiteral("Cotizaciones"));
            e.FocoEn(QStringLiteral("TXTCotizacion"));
            return false;
        }
        return true;
    };
    return f;
}

Familia indices()
{
    Familia f;
    f.titulo = QStringLiteral("Indices de Ajuste");
    f.familia = QStringLiteral("55");
    f.anchoCodigo = 6;
    f.anchoCodigoEnLista = 7;
    f.descendente = true;
    // Year before month, both padded with zeros, so that keys sort by time: March 2024 is 202403.
    // The fields below are in the other order, month first, which does not affect the key.
    f.clave = {{QStringLiteral("TXTAno"), Normalizacion::Ceros, 4},
               {QStringLiteral("TXTMes"), Normalizacion::Ceros, 2}};
    f.campos = {
        CampoClave(QStringLiteral("TXTMes"), QStringLiteral("Mes")),
        CampoClave(QStringLiteral("TXTAno"), QStringLiteral("Año")),
        tasa(QStringLiteral("TXTIndiceAjuste"), QStringLiteral("Indice de Ajuste"), 1, 15, 1),
        tasa(QStringLiteral("TXTAjusteServicios"), QStringLiteral("Ajuste de Servicios"), 17, 15,
             2)};
    f.blancos = {{0, 16, 1}};
    f.codigoEnLista = [](const QString &codigo) -> QString {
        return codigo.mid(4, 2) + QLatin1Char('/') + codigo.left(4);
    };
    f.codigoDeLista = [](const QString &linea) -> QString {
        // Takes the year from index 3, past the slash, and the month from the start: 03/2024 gives
        // 202403.
        return linea.mid(3, 4) + linea.left(2);
    };
    // A month of the year and a year of four digits.
    f.controlo = [](EditorTablas &e) {
        const QString titulo = QStringLiteral("Indices de Ajuste");
        const QString mes = e.ValorDe(QStringLiteral("TXTMes")).texto.trimmed();
        const QString anio = e.ValorDe(QStringLiteral("TXTAno")).texto.trimmed();
        // An empty month is refused here too, as toInt gives 0 for it. The digits test keeps out
        // signs, which toInt alone would accept, as in +3.
        if (!FuncionTablas::SoloDigitos(mes) || mes.toInt() < 1 || mes.toInt() > 12) {
            Dialogos::MsgBox(QStringLiteral("El mes debe ser un número de 1 a 12."),
                             Dialogos::Icono::Exclamacion, titulo);
            e.FocoEn(QStringLiteral("TXTMes"));
            return false;
        }
        if (!FuncionTablas::SoloDigitos(anio) || anio.toInt() < 1) {
            Dialogos::MsgBox(QStringLiteral("El año debe ser un número de hasta cuatro cifras."),
                             Dialogos::Icono::Exclamacion, titulo);
            e.FocoEn(QStringLiteral("TXTAno"));
            return false;
        }
        return true;
    };
    return f;
}

QString claveControl(int modulo)
{
    // Module 2 has the key SI00152. The number must stay a single digit for the keys to keep one
    // length.
    return QStringLiteral("SI0015") + QString::number(modulo);
}

QString nombreControl(const char *base, int modulo)
{
    // Module 0 has TXTPrefijo0. Declaring, loading and saving the fields go through this function,
    // so the names agree.
    return QString::fromLatin1(base) + QString::number(modulo);
}

// The order carries meaning: place k is the date stored at position 3 + 8 * k, the labels in
// controlFechas follow it, and each Desde stands just before its Hasta, which the loop creating
// CopiaDesde relies on.
const char *const kFechasControl[] = {"TXTIngresoDesde", "TXTIngresoHasta", "TXTAsientoDesde",
                                      "TXTAsientoHasta"};

// A double click on a "Hasta" box copies the "Desde" of its row and kind, instead of today.
class CopiaDesde final : public QObject
{
public:
    // The Hasta box is the parent, so it owns this object and deletes it with itself; the caller
    // keeps no pointer.
    CopiaDesde(EditFecha *desde, EditFecha *hasta) : QObject(hasta), m_desde(desde)
    {
        hasta->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::MouseButtonDblClick)
            return false;
        auto *hasta = static_cast<EditFecha *>(objeto);
        hasta->setValor(m_desde->Valor());
        RutinasGenerales::PasoSiguienteControl(hasta->window());
        // Returning true keeps the double click from the box, whose own answer would overwrite the
        // copied date.
        return true;
    }

private:
    // Not owned; it has to live as long as the Hasta box can receive events.
    EditFecha *m_desde;
};

// The direct and transitory entries only mean something with an accounting kind.
void cambioContabilidad(EditorTablas &e)
{
    // Just the enabled state changes; the marks keep their value. Called after clearing, after
    // loading and on a change of the option.
    const bool con = e.ValorDe(QStringLiteral("OPTContab")).texto != QLatin1String("N");
    e.Control(QStringLiteral("CHKAstoDir"))->setEnabled(con);
    e.Control(QStringLiteral("CHKTransitorio"))->setEnabled(con);
}

Familia controlFechas()
{
    Familia f;
    f.titulo = QStringLiteral("Control de Fechas");
    f.familia = QStringLiteral("00");
    // With no list, the rows go through cargoSinLista, grabo and elimino below. The fields use
    // Empaque::Ninguno, since those hooks place the values in the row themselves.
    f.sinLista = true;
    f.tituloFechaInvalida = QStringLiteral("Control de Fecha");
    const QStringList etiquetas = {QStringLiteral("Ingreso Desde"), QStringLiteral("Ingreso Hasta"),
                                   QStringLiteral("Asiento Desde"),
                                   QStringLiteral("Asiento Hasta")};
    for (int m = 0; m < kModulos.size(); ++m) {
        f.campos.push_back({.nombre = nombreControl("TXTPrefijo", m),
                            .etiqueta = QStringLiteral("Prefijo"),
                            .empaque = Empaque::Ninguno,
                            .largo = 2,
                            .marco = QStringLiteral("Módulos"),
                            .renglon = kModulos.at(m)});
        for (int k = 0; k < 4; ++k)
            f.campos.push_back({.nombre = nombreControl(kFechasControl[k], m),
                                .etiqueta = etiquetas.at(k),
                                .control = Control::Fecha,
                                .empaque = Empaque::Ninguno,
                                .marco = QStringLiteral("Módulos"),
                                .renglon = kModulos.at(m)});
    }
    // One set of options for the five modules: grabo writes it into each row, and loading takes it
    // from module 2.
    f.campos.push_back({.nombre = QStringLiteral("OPTContab"),
                        .etiqueta = QStringLiteral("Contabilidad"),
                        .control = Control::Opciones,
                        .empaque = Empaque::Ninguno,
                        .elementos = {QStringLiteral("Ninguno;N"), QStringLiteral("Común;C"),
                                      QStringLiteral("Bimonetario;B")},
                        .inicial = QStringLiteral("N")});
    for (const auto &[nombre, etiqueta] :
         {std::pair{QStringLiteral("CHKAstoDir"), QStringLiteral("Asiento Directo")},
          std::pair{QStringLiteral("CHKTransitorio"), QStringLiteral("Asiento Transitorio   ")}})
        f.campos.push_back({.nombre = nombre,
                            .etiqueta = etiqueta,
                            .control = Control::Casilla,
                            .empaque = Empaque::Ninguno});
    f.alCargar = [](EditorTablas &e) {
        QObject::connect(e.Control<ListaOpciones>(QStringLiteral("OPTContab")),
                         &ListaOpciones::Cambio, &e, [&e] { cambioContabilidad(e); });
        // k takes 0 and 2, pairing the two Ingreso dates and then the two Asiento dates. The
        // objects need no variable, as each belongs to its Hasta box.
        for (int m = 0; m < kModulos.size(); ++m)
            for (int k = 0; k < 4; k += 2)
                new CopiaDesde(e.Control<EditFecha>(nombreControl(kFechasControl[k], m)),
                               e.Control<EditFecha>(nombreControl(kFechasControl[k + 1], m)));
    };
    f.alLimpiar = [](EditorTablas &e) {
        for (int m = 0; m < kModulos.size(); ++m)
            for (const char *n : kFechasControl)
                e.PongoValor(nombreControl(n, m), ValorFecha(QDate::currentDate()));
        cambioContabilidad(e);
    };
    // Each module shows its own row, found by its key. A module without its row has no period
    // and shows none: the cleared fields' today would be saved into it as a period of one day,
    // closing the module to every other date. The shared options come from the funds row.
    f.cargoSinLista = [](EditorTablas &e) {
        // Starts from an empty record so that rows of an earlier reading cannot be compared on the
        // next save.
        e.FilasMostradas().clear();
        for (int m = 0; m < kModulos.size(); ++m) {
            const QString almacenada = RutinasPemrin::LeoFuncionTablas(claveControl(m));
            // Kept exactly as read, and also when empty: grabo composes over this text and chooses
            // the operation from it.
            e.FilasMostradas().insert(claveControl(m), almacenada);
            if (almacenada.isEmpty()) {
                for (const char *n : kFechasControl)
                    e.PongoValor(nombreControl(n, m), ValorFecha(QDate()));
                continue;
            }
            // The characters at 36 and 38 are read directly further down, so the row must first be
            // brought to its full length.
            const QString fila = FuncionTablas::Completo(almacenada);
            e.PongoValor(nombreControl("TXTPrefijo", m), ValorTexto(fila.left(2).trimmed()));
            // LeoFecha counts from 1: the four dates start at 3, 11, 19 and 27.
            for (int k = 0; k < 4; ++k)
                e.PongoValor(nombreControl(kFechasControl[k], m),
                             ValorFecha(FuncionTablas::LeoFecha(
                                 fila, 3 + 8 * k, FuncionTablas::OrdenFecha::AnioPrimero)));
            // mid and at count from 0, so 34, 36 and 38 are positions 35, 37 and 39, the ones
            // grabo writes.
            if (m == 2) {
                e.PongoValor(QStringLiteral("OPTContab"), ValorTexto(fila.mid(34, 1)));
                e.PongoValor(QStringLiteral("CHKAstoDir"),
                             ValorMarca(fila.at(36) == QLatin1Char('S')));
                e.PongoValor(QStringLiteral("CHKTransitorio"),
                             ValorMarca(fila.at(38) == QLatin1Char('S')));
            }
        }
        cambioContabilidad(e);
    };
    // The five rows in one transaction, each composed over what the window showed: a field
    // left as shown keeps what another workstation wrote meanwhile, one both changed refuses
    // the save (position 41 belongs to the accounting export).
    f.grabo = [](EditorTablas &e) {
        // Position and width of the eight fields, counted from 1: prefix, four dates, option and
        // two marks. They must agree with the positions written below and with those cargoSinLista
        // reads.
        static const QList<GrabacionFilas::Tramo> campos = {{1, 2},  {3, 8},  {11, 8}, {19, 8},
                                                            {27, 8}, {35, 1}, {37, 1}, {39, 1}};
        // The row's texts repeat its fields as written, whichever side they came from.
        const auto alfaDe = [](const QString &fila) {
            // Eight texts in the order of campos. With k at 1, mid(10, 8) takes positions 11 to
            // 18, the Ingreso Hasta date.
            QStringList alfa{Dialecto::SinBlancosFinales(fila.left(2))};
            for (int k = 0; k < 4; ++k)
                alfa << fila.mid(2 + 8 * k, 8).trimmed();
            return alfa << fila.mid(34, 1) << fila.mid(36, 1) << fila.mid(38, 1);
        };
        QList<GrabacionFilas::Fila> filas;
        const QString opcion = e.ValorDe(QStringLiteral("OPTContab")).texto.left(1);
        const QString directo = e.ValorDe(QStringLiteral("CHKAstoDir")).marcado
                                    ? QStringLiteral("S")
                                    : QStringLiteral("N");
        const QString transitorio = e.ValorDe(QStringLiteral("CHKTransitorio")).marcado
                                        ? QStringLiteral("S")
                                        : QStringLiteral("N");
        for (int m = 0; m < kModulos.size(); ++m) {
            const QString mostrada = e.FilasMostradas().value(claveControl(m));
            // Starting from the row as shown carries along the characters that are not fields of
            // this tab.
            QString fila = FuncionTablas::Completo(mostrada);
            FuncionTablas::EscriboTexto(fila, 1, 2,
                                        e.ValorDe(nombreControl("TXTPrefijo", m)).texto);
            for (int k = 0; k < 4; ++k)
                FuncionTablas::EscriboFecha(fila, 3 + 8 * k,
                                            e.ValorDe(nombreControl(kFechasControl[k], m)).fecha,
                                            FuncionTablas::OrdenFecha::AnioPrimero);
            FuncionTablas::EscriboTexto(fila, 35, 1, opcion);
            FuncionTablas::EscriboTexto(fila, 37, 1, directo);
            FuncionTablas::EscriboTexto(fila, 39, 1, transitorio);
            // OperacionPara gets the row as shown, which is empty for a module that had none
            // stored.
            filas.append({GrabacionFilas::OperacionPara(mostrada),
                          claveControl(m),
                          fila,
                          {},
                          {},
                          campos,
                          alfaDe});
        }
        return e.GraboSobreMostradas(filas, QStringLiteral("Control de Fechas"),
                                     QStringLiteral("No se grabó el control de fechas: las "
                                                    "cinco filas quedaron como estaban."),
                                     QStringLiteral("el control de fechas"));
    };
    // A row another workstation changed since it was shown is not deleted.
    f.elimino = [](EditorTablas &e) {
        if (!e.ConfirmoEliminacion()) {
            e.CargoLista();
            return false;
        }
        QList<GrabacionFilas::Fila> filas;
        // Deleting takes the rows of the five modules together, with the shared options they hold;
        // a row to delete needs its key and no text.
        for (int m = 0; m < kModulos.size(); ++m)
            filas.append({QStringLiteral("D"), claveControl(m), {}});
        return e.GraboSobreMostradas(filas, QStringLiteral("Control de Fechas"),
                                     QStringLiteral("No se eliminó el control de fechas: las "
                                                    "cinco filas se conservan."),
                                     QStringLiteral("el control de fechas"));
    };
    return f;
}

Familia efe()
{
    Familia f;
    f.titulo = QStringLiteral("E.F.E.");
    f.familia = QStringLiteral("91");
    f.anchoCodigo = 3;
    // Three parts of one character: an outflow (E) of operating activity (C) with code 1 has the
    // key EC1. The first two come from the combos' values after the semicolon, not from their
    // texts.
    f.clave = {{QStringLiteral("COMIEEFE"), Normalizacion::ComoSeEscribe, 1},
               {QStringLiteral("COMEFEAct"), Normalizacion::ComoSeEscribe, 1},
               {QStringLiteral("TXTCodEFE"), Normalizacion::Recortado, 1}};
    f.campos = {{.nombre = QStringLiteral("COMIEEFE"),
                 .etiqueta = QStringLiteral("Cód.Ingreso/Egreso"),
                 .control = Control::Combo,
                 .empaque = Empaque::Ninguno,
                 .elementos = {QStringLiteral("Ingresos;A"), QStringLiteral("Egresos;E")}},
                {.nombre = QStringLiteral("COMEFEAct"),
                 .etiqueta = QStringLiteral("Actividad"),
                 .control = Control::Combo,
                 .empaque = Empaque::Ninguno,
                 .elementos = {QStringLiteral("Sin Clasificar;0"), QStringLiteral("Operativas;C"),
                               QStringLiteral("Financiación;F"), QStringLiteral("Inversión;I")}},
                CampoClave(QStringLiteral("TXTCodEFE"), QStringLiteral("Código")),
                CampoTexto(QStringLiteral("TXTNomEFE"), QStringLiteral("Descripción"), 1, 30)};
    // A stored kind or activity of no entry shows the first one.
    f.alMostrar = [](EditorTablas &e) {
        for (const char *n : {"COMIEEFE", "COMEFEAct"}) {
            auto *combo = e.Control<ComboMultiColumna>(QString::fromLatin1(n));
            if (combo->currentIndex() < 0)
                combo->setCurrentIndex(0);
        }
    };
    return f;
}

} // namespace

QStringList FRMContabilidad::ValoresModelo(const QString &pais)
{
    const QString p = paisDeLista(pais);
    QStringList valores;
    // Entries are text and code joined by a semicolon; for country Z, '3' gives I.C.M.S.;3.
    for (const QChar codigo : ordenDeValores(p))
        valores << textoDeValor(p, codigo) + QLatin1Char(';') + codigo;
    return valores;
}

std::vector<Familia> FRMContabilidad::Familias(const QString &pais)
{
    // Same order as TabContabilidad; a tab added or moved here has to be added or moved there.
    return {asientos(pais),
            imputaciones(),
            codigoYNombre(QStringLiteral("Centro de Costos"), QStringLiteral("44"),
                          QStringLiteral("TXTCodCC"), QStringLiteral("TXTDescCC"), 12, 1),
            cotizaciones(),
            indices(),
            controlFechas(),
            efe(),
            codigoYNombre(QStringLiteral("Monedas"), QStringLiteral("33"),
                          QStringLiteral("TXTCodMoneda"), QStringLiteral("TXTNombreMoneda"), 3, 0,
                          QStringLiteral("Nombre"))};
}

// The country is read once, when the window is built, so DatosGenerales has to be loaded before. A
// later change of country does not reach an open window.
FRMContabilidad::FRMContabilidad(QWidget *parent)
    : EditorTablas(QStringLiteral("Contabilidad"), QStringLiteral("TN"),
                   Familias(DatosGenerales.PAIS), QStringLiteral("LSTDatos"), parent,
                   Derechos::PorTab)
{
    // The level is the ninth character of the profile. A profile shorter than that gives an empty
    // text, which sorts before 9, and the tab stays disabled.
    setObjectName(QStringLiteral("FRMContabilidad"));
    // The date control is for the highest level only.
    SSIndexTab1()->setTabEnabled(ControlFechas, PerfilUsuario.mid(8, 1) >= QLatin1String("9"));
}

// Reads them again on closing, whether or not the date control was changed, so the rest of the
// program sees the new dates and options.
void FRMContabilidad::AlCerrar()
{
    // The date-control rows are part of the general data.
    RutinasSarvel::CargoDatosGenerales();
}
