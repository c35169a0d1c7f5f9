/*
 * Describes the import tables window as data: a tab is a Familia with its table code, its key, its
 * fields with their columns and, where the layout is not enough, hooks for the base editor to run.
 * The accounting entry uses hooks to switch between a header, whose sequence is zero, and a line,
 * since both share the same columns. The general settings have no list: their load hook leaves two
 * rows as read in FilasMostradas and their save hook composes over them, so a load has to come
 * before a save. Closing the window reloads the general data.
 */
#include "FRMOtrosImp.h"

#include "CargaDatosGenerales.h"
#include "ComboMultiColumna.h"
#include "CuentasDeAsiento.h"
#include "FuncionTablas.h"
#include "GastosImportacion.h"
#include "GrabacionFilas.h"
#include "ListaOpciones.h"
#include "TablasFilas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>

using namespace TablasCodificadas;

namespace {

// Each constant is the key of a row in the tables and also the key under which that row is kept in
// FilasMostradas. The load and the save must go through the same constant, or the save would find
// no shown row to compose over.
const QString kDecimales = QStringLiteral("SI00106");
const QString kOpciones = QStringLiteral("SI00120");

// A family of a code and one description.
Familia codigoYDescripcion(const QString &titulo, const QString &familia, const ParteClave &clave,
                           const QString &descripcion, int ancho)
{
    // The width passed as ancho is that of the description; the code's own width comes from
    // clave.ancho and sets both the key and anchoCodigo.
    Familia f;
    f.titulo = titulo;
    f.familia = familia;
    f.anchoCodigo = clave.ancho;
    f.clave = {clave};
    // The legend's number stays for the next one.
    const bool leyenda = familia == QLatin1String("69");
    // The code field takes its name from the key, which ties the box to the key part. It has no
    // packing because its text lives in the row's key and not in its columns. Designated
    // initializers must follow the declaration order of Campo, and the members left out keep their
    // defaults.
    f.campos = {{.nombre = clave.campo,
                 .etiqueta = leyenda ? QStringLiteral("Item") : QStringLiteral("Código"),
                 .empaque = Empaque::Ninguno,
                 .conserva = leyenda},
                {.nombre = descripcion,
                 .etiqueta = QStringLiteral("Descripción"),
                 .posicion = 1,
                 .ancho = ancho,
                 .ranura = {'A', 1}}};
    return f;
}

Familia posiciones()
{
    // The tariff code is trimmed text of up to 15 characters. The description takes columns 1-30
    // of the row and the two percentages come after it.
    Familia f;
    f.titulo = QStringLiteral("Posiciones Arancelarias");
    f.familia = QStringLiteral("68");
    f.anchoCodigo = 15;
    f.clave = {{QStringLiteral("TXTPosicion"), Normalizacion::Recortado, 15}};
    // Both percentages share this shape: a number five characters wide, starting at 36 and at 46,
    // so they fill 36-40 and 46-50. Columns 31-35 and 41-45 belong to no field of this tab.
    const auto porcentaje = [](const QString &nombre, const QString &etiqueta, int posicion,
                               int nume) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .control = Control::Numero,
                     .empaque = Empaque::NumeroIzquierda,
                     .posicion = posicion,
                     .ancho = 5,
                     .ranura = {'N', nume},
                     .conserva = true};
    };
    f.campos = {
        {.nombre = QStringLiteral("TXTPosicion"),
         .etiqueta = QStringLiteral("Código Posición"),
         .empaque = Empaque::Ninguno},
        {.nombre = QStringLiteral("TXTDescripPosicion"),
         .etiqueta = QStringLiteral("Descripción"),
         .posicion = 1,
         .ancho = 30,
         .ranura = {'A', 1},
         .conserva = true},
        porcentaje(QStringLiteral("TXTDerechos"), QStringLiteral("Porcentaje Derechos"), 36, 1),
        porcentaje(QStringLiteral("TXTEstadisticas"), QStringLiteral("Porcentaje Estadísticas"), 46,
                   2)};
    return f;
}

// The values a line of the entry carries: the expense concepts, whose names already hold the
// legends, and the three totals of the order.
QStringList valoresAsiento()
{
    // Concepts are numbered from 1 here and the vector from 0, so concept 40 reads index 39. The
    // vector has to hold at least 40 concepts for the last loop.
    const RutinasImportacion::VectorGastos conceptos = RutinasImportacion::CargoGastosImportacion();
    // Builds one entry of the combo as name, semicolon and code, the form the other option lists
    // of this tab use too, such as "Débito;D".
    const auto item = [&](int concepto, QChar codigo) -> QString {
        return conceptos.at(static_cast<std::size_t>(concepto - 1)).descripcion + QLatin1Char(';') +
               codigo;
    };
    // Codes 2, 3 and 4 belong to the totals, so the concepts do not run straight on: concept 1 has
    // code 1 and concept 2 has code 5. Saved entries hold these codes, so renumbering them would
    // change what existing lines mean.
    QStringList items{item(1, QLatin1Char('1')), QStringLiteral("Calculado;2"),
                      QStringLiteral("Ingresado;3"),
                      QStringLiteral("Diferencia Calculado-Ingresado;4")};
    // Concepts 2 to 6 take the digits left: 2 gives '0' + 2 + 3 = '5' and 6 gives '9'.
    for (int c = 2; c <= 6; ++c)
        items << item(c, QLatin1Char('0' + c + 3));
    // The 26 concepts from 7 to 32 take the capitals: 7 gives 'A' and 32 gives 'A' + 25 = 'Z'.
    for (int c = 7; c <= 32; ++c)
        items << item(c, QLatin1Char('A' + c - 7));
    // Concepts 33 to 40 take 'a' to 'h'. Codes 'A' (concept 7) and 'a' (concept 33) differ only in
    // case, so a code must be compared with its case.
    for (int c = 33; c <= 40; ++c)
        items << item(c, QLatin1Char('a' + c - 33));
    return items;
}

bool esEncabezado(const EditorTablas &e)
{
    // Sequences "0" and "00" both make a header. A blank one counts as a line, so an entry not yet
    // numbered has the controls of a line enabled.
    const QString secuencia = e.ValorDe(QStringLiteral("TXTSecCon")).texto.trimmed();
    return !secuencia.isEmpty() && secuencia.toInt() == 0;
}

// A line enables its account, value and sides; the header only its description.
void cambioSecuencia(EditorTablas &e)
{
    // Sets the enabled state from the sequence and the account type as they stand on screen, so it
    // has to run after either is changed by code.
    const bool linea = !esEncabezado(e);
    e.Control(QStringLiteral("TXTDescripcion"))->setEnabled(!linea);
    for (const char *n : {"OPTTipoCon", "COMValorCon", "OPTDebCred"})
        e.Control(QString::fromLatin1(n))->setEnabled(linea);
    // The account box needs two conditions: the entry is a line and its type is an account number.
    // With the type "Cuenta del Proveedor" it stays disabled on a line too.
    e.Control(QStringLiteral("TXTNumeroCta"))->setEnabled(linea && CuentasDeAsiento::EsNumero(e));
    // A line has to be a debit or a credit. Coming from a header the side may be empty, so it
    // starts as debit; a side already chosen is left alone.
    if (linea && e.ValorDe(QStringLiteral("OPTDebCred")).texto.isEmpty())
        e.PongoValor(QStringLiteral("OPTDebCred"), ValorTexto(QStringLiteral("D")));
}

// Any type but an account number takes the account from the order's parties or article.
void cambioTipoCuentaImportacion(EditorTablas &e)
{
    // An account typed before the type was changed is emptied, so it does not linger in the
    // disabled box. The header is tested again below because a change of type must not enable the
    // account there.
    const bool numero = CuentasDeAsiento::EsNumero(e);
    if (!numero)
        e.PongoValor(QStringLiteral("TXTNumeroCta"), ValorTexto(QString()));
    e.Control(QStringLiteral("TXTNumeroCta"))->setEnabled(numero && !esEncabezado(e));
}

Familia asiento()
{
    // ClaveDeLinea supplies the key fields of the entry and the line, which go first; the
    // remaining fields are appended to them.
    Familia f;
    f.titulo = QStringLiteral("Asiento");
    f.familia = QStringLiteral("57");
    f.campos = CuentasDeAsiento::ClaveDeLinea(f, false);
    // The header's description (1-20) and the line's account (1-12) overlap in the row: alMostrar
    // empties the one that does not apply and completo marks the one to write. A line goes on with
    // its side at 16, its value at 17-18 and the value's name at 36-55. The account type has no
    // column of its own, and the combo has no elements here because alEntrar fills them.
    f.campos.insert(f.campos.end(),
                    {
                        {.nombre = QStringLiteral("TXTDescripcion"),
                         .etiqueta = QStringLiteral("Descripción"),
                         .posicion = 1,
                         .ancho = 20,
                         .conservaSiInactivo = true},
                        {.nombre = CuentasDeAsiento::kTipo,
                         .etiqueta = QStringLiteral("Tipo de Cuenta"),
                         .control = Control::Opciones,
                         .empaque = Empaque::Ninguno,
                         .elementos = {QStringLiteral("Nº de Cuenta;1"),
                                       QStringLiteral("Cuenta del Proveedor;/"),
                                       QStringLiteral("Cuenta del Despachante;@"),
                                       QStringLiteral("Cuenta de la Orden de Importación;&"),
                                       QStringLiteral("Cuenta Compra del Artículo;*")},
                         .inicial = QStringLiteral("1")},
                        {.nombre = QStringLiteral("TXTNumeroCta"),
                         .etiqueta = QStringLiteral("Nº de Cuenta"),
                         .posicion = 1,
                         .ancho = 12,
                         .conservaSiInactivo = true},
                        {.nombre = QStringLiteral("OPTDebCred"),
                         .etiqueta = QStringLiteral("Opción"),
                         .control = Control::Opciones,
                         .posicion = 16,
                         .ancho = 1,
                         .elementos = {QStringLiteral("Débito;D"), QStringLiteral("Crédito;H")},
                         .inicial = QStringLiteral("D"),
                         .conservaSiInactivo = true},
                        {.nombre = QStringLiteral("COMValorCon"),
                         .etiqueta = QStringLiteral("Valor del Débito o Crédito"),
                         .control = Control::Combo,
                         .posicion = 17,
                         .ancho = 2,
                         .conservaSiInactivo = true},
                        // The name of the value, written beside its code; never shown.
                        {.nombre = QStringLiteral("TXTNombreValor"),
                         .posicion = 36,
                         .ancho = 20,
                         .conservaSiInactivo = true},
                    });
    // The connections use the editor as context object, so they end with it and the captured
    // reference cannot outlive it.
    f.alCargar = [](EditorTablas &e) {
        e.MuestroCampo(QStringLiteral("TXTNombreValor"), false);
        for (const char *n : {"TXTCodCon", "TXTSecCon"})
            e.Control<QLineEdit>(QString::fromLatin1(n))->setMaxLength(2);
        // textEdited comes from the user's typing and not from a text set by code. That is why
        // alLimpiar and alMostrar call cambioSecuencia themselves.
        QObject::connect(e.Control<QLineEdit>(QStringLiteral("TXTSecCon")), &QLineEdit::textEdited,
                         &e, [&e] { cambioSecuencia(e); });
        QObject::connect(e.Control<ListaOpciones>(CuentasDeAsiento::kTipo), &ListaOpciones::Cambio,
                         &e, [&e] { cambioTipoCuentaImportacion(e); });
    };
    // The concepts are read again at each call of this hook, so the combo follows the names in
    // force at that moment and not those of when the window was built.
    f.alEntrar = [](EditorTablas &e) {
        e.LlenoElementos(QStringLiteral("COMValorCon"), valoresAsiento());
    };
    // The description is emptied here because its box may be disabled at this point, and the
    // enabled states are then set again for the sequence now on screen.
    f.alLimpiar = [](EditorTablas &e) {
        e.PongoValor(QStringLiteral("TXTDescripcion"), ValorTexto(QString()));
        cambioSecuencia(e);
    };
    // The first character of a line says whether it names an account or a kind of account.
    f.alMostrar = [](EditorTablas &e) {
        // Both meanings of column 1 have been read from the same row, so a header would show the
        // first 12 characters of its description as an account, and a line its account as a
        // description. The one that does not apply is emptied.
        if (esEncabezado(e)) {
            e.PongoValor(QStringLiteral("TXTNumeroCta"), ValorTexto(QString()));
        } else {
            CuentasDeAsiento::MuestroTipo(e);
            e.PongoValor(QStringLiteral("TXTDescripcion"), ValorTexto(QString()));
        }
        // Comes last because it reads the account type and the side just shown.
        cambioSecuencia(e);
    };
    // A header writes its description only; a line its account, or the type character
    // followed by blanks, its side and its value, and never the header's description.
    f.completo = [](const EditorTablas &e, Valores &v) {
        // The activo flags decide which of the overlapping fields reach the row. CompletoLinea
        // runs after they are set, for a header as well as for a line.
        const bool encabezado = esEncabezado(e);
        v[QStringLiteral("TXTDescripcion")].activo = encabezado;
        for (const char *n : {"TXTNumeroCta", "OPTDebCred", "COMValorCon", "TXTNombreValor"})
            v[QString::fromLatin1(n)].activo = !encabezado;
        CuentasDeAsiento::CompletoLinea(e, v, QStringLiteral("TXTNombreValor"));
    };
    return f;
}

// A general-data row of the import settings as the window shows it, kept as it was read for
// the save to be composed over.
QString filaGeneral(EditorTablas &e, const QString &clave)
{
    // The row is kept as read, before Completo, because the save picks its operation from that
    // form. The caller gets the completed row, which it can index by fixed position.
    const QString almacenada = RutinasPemrin::LeoFuncionTablas(clave);
    e.FilasMostradas().insert(clave, almacenada);
    return FuncionTablas::Completo(almacenada);
}

Familia datosGenerales()
{
    // The fields here have no packing or column of their own: cargoSinLista and grabo move them to
    // and from the two rows by hand, so a new field has to be added to both hooks.
    Familia f;
    f.titulo = QStringLiteral("Datos Generales");
    f.familia = QStringLiteral("00");
    f.sinLista = true;
    f.sinEliminar = true;
    // The range 0 to 4 keeps the value to one digit, which is the room it has in the row.
    const auto decimales = [](const QString &nombre, const QString &etiqueta) {
        return Campo{.nombre = nombre,
                     .etiqueta = etiqueta,
                     .control = Control::Giro,
                     .empaque = Empaque::Ninguno,
                     .conserva = true,
                     .minimo = 0,
                     .maximo = 4,
                     .marco = QStringLiteral("Decimales")};
    };
    f.campos = {decimales(QStringLiteral("SPNDecimalCantidades"), QStringLiteral("Cantidades")),
                decimales(QStringLiteral("SPNDecimalImporte"), QStringLiteral("Importes")),
                decimales(QStringLiteral("SPNDecimalPrecios"), QStringLiteral("Precios"))};
    // The control's number, its label and its place differ: OPTValorAtribuible0 is labelled "Valor
    // Atribuible 2" and sits at index 2 of the options row, OPTValorAtribuible3 is labelled 5 and
    // sits at index 5.
    for (int i = 0; i < 4; ++i) {
        // "Ninguno" has a blank as its code, the same blank an unset position of the row holds.
        // arg replaces both marks, so 3 gives "Campo Auxiliar 3;3".
        QStringList elementos{QStringLiteral("Ninguno; ")};
        for (int a = 1; a <= 4; ++a)
            elementos << QStringLiteral("Campo Auxiliar %1;%1").arg(a);
        f.campos.push_back({.nombre = QStringLiteral("OPTValorAtribuible%1").arg(i),
                            .etiqueta = QStringLiteral("Valor Atribuible %1").arg(i + 2),
                            .control = Control::Opciones,
                            .empaque = Empaque::Ninguno,
                            .elementos = elementos,
                            .conserva = true});
    }
    f.campos.push_back({.nombre = QStringLiteral("CHKArtSinDesp"),
                        .etiqueta = QStringLiteral("No Permitir Ingresar Articulos sin Despacho"),
                        .control = Control::Casilla,
                        .empaque = Empaque::Ninguno,
                        .conserva = true});
    f.cargoSinLista = [](EditorTablas &e) {
        // Rows from an earlier load are dropped first, so the save composes over what this load
        // shows.
        e.FilasMostradas().clear();
        const QString decimales = filaGeneral(e, kDecimales);
        const QString opciones = filaGeneral(e, kOpciones);
        // Indexes count from 0: the digits sit at 13, 15 and 16. Index 14 is not this window's and
        // is left out here and in the save.
        e.PongoValor(QStringLiteral("SPNDecimalCantidades"), ValorTexto(decimales.mid(13, 1)));
        e.PongoValor(QStringLiteral("SPNDecimalImporte"), ValorTexto(decimales.mid(15, 1)));
        e.PongoValor(QStringLiteral("SPNDecimalPrecios"), ValorTexto(decimales.mid(16, 1)));
        for (int i = 0; i < 4; ++i)
            e.PongoValor(QStringLiteral("OPTValorAtribuible%1").arg(i),
                         ValorTexto(opciones.mid(2 + i, 1)));
        // Just 'S' ticks the box; a blank or another character shows it unticked.
        e.PongoValor(QStringLiteral("CHKArtSinDesp"),
                     ValorMarca(opciones.at(6) == QLatin1Char('S')));
        e.FocoEn(QStringLiteral("OPTValorAtribuible0"));
    };
    // Both rows in one transaction, composed over what the window showed: only these
    // positions are the window's, the rest of the rows and a position it left as shown keep
    // what another workstation wrote meanwhile, and one both changed refuses the save.
    f.grabo = [](EditorTablas &e) {
        const QString mostradaDecimales = e.FilasMostradas().value(kDecimales);
        const QString mostradaOpciones = e.FilasMostradas().value(kOpciones);
        // Completed in the same way as for the load, so the indexes written below fall on the
        // positions that were shown.
        QString decimales = FuncionTablas::Completo(mostradaDecimales);
        QString opciones = FuncionTablas::Completo(mostradaOpciones);
        // at(0) needs a text that is not empty; the spin boxes give one digit, from 0 to 4.
        decimales[13] = e.ValorDe(QStringLiteral("SPNDecimalCantidades")).texto.at(0);
        decimales[15] = e.ValorDe(QStringLiteral("SPNDecimalImporte")).texto.at(0);
        decimales[16] = e.ValorDe(QStringLiteral("SPNDecimalPrecios")).texto.at(0);
        // An empty choice is written as a blank, which keeps the row's length and reads back as
        // "Ninguno".
        for (int i = 0; i < 4; ++i) {
            const QString fuente = e.ValorDe(QStringLiteral("OPTValorAtribuible%1").arg(i)).texto;
            opciones[2 + i] = fuente.isEmpty() ? QLatin1Char(' ') : fuente.at(0);
        }
        opciones[6] = e.ValorDe(QStringLiteral("CHKArtSinDesp")).marcado ? QLatin1Char('S')
                                                                         : QLatin1Char('N');
        // The pairs at the end of each row are position and length, counted from 1, while the
        // indexes above count from 0: 13, 15 and 16 become 14, 16 and 17, and 2 to 6 become 3 to
        // 7. A field added to a row needs its pair here too. OperacionPara gets the row as it was
        // read, not the completed one.
        return e.GraboSobreMostradas(
            {{GrabacionFilas::OperacionPara(mostradaDecimales),
              kDecimales,
              decimales,
              {},
              {},
              {{14, 1}, {16, 1}, {17, 1}}},
             {GrabacionFilas::OperacionPara(mostradaOpciones),
              kOpciones,
              opciones,
              {},
              {},
              {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}}},
            QStringLiteral("Datos Generales"),
            QStringLiteral("No se grabaron los datos generales de importación: las dos filas "
                           "quedaron como estaban."),
            QStringLiteral("los datos generales de importación"));
    };
    return f;
}

} // namespace

// Static because the constructor calls it for the argument of the base class, when no object
// exists yet; the hooks therefore get the editor as a parameter.
std::vector<Familia> FRMOtrosImp::Familias()
{
    return {codigoYDescripcion(QStringLiteral("Estados"), QStringLiteral("65"),
                               {QStringLiteral("TXTCodPed"), Normalizacion::Derecha, 2},
                               QStringLiteral("TXTDescPed"), 30),
            codigoYDescripcion(QStringLiteral("Leyendas Gastos"), QStringLiteral("69"),
                               {QStringLiteral("TXTItem"), Normalizacion::Ceros, 2},
                               QStringLiteral("TXTLeyenda"), 20),
            posiciones(), asiento(), datosGenerales()};
}

FRMOtrosImp::FRMOtrosImp(QWidget *parent)
    : EditorTablas(QStringLiteral("Importación"), QStringLiteral("TV"), Familias(),
                   QStringLiteral("LSTDatos"), parent, Derechos::PorTab)
{
    setObjectName(QStringLiteral("FRMOtrosImp"));
}

void FRMOtrosImp::AlCerrar()
{
    // The import decimals and options take effect at once.
    RutinasSarvel::CargoDatosGenerales();
}
