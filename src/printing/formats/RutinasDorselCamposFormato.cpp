/*
 * Builds, for a voucher class and section, the texts a format designer can choose from. The
 * catalogue is read once from a text resource into lists and changes. A request picks one list,
 * turns its steps into entries for the class, applies the changes that match the country and
 * installation, and lays the result out in the caller's 151 slots. Entries are found again by the
 * three characters after their semicolon, so the label before it can vary freely. The class combo
 * at the end uses none of this.
 */
#include "RutinasDorselCamposFormato.h"

#include "ControlDeLista.h"
#include "DatosGenerales.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>
#include <variant>

namespace RutinasDorsel {

namespace {

const QString kLiteral = QStringLiteral("Literal;L");

// The other-currency twins of a range of numeric fields.
struct Contraria
{
    int desde = 0, hasta = 0, salto = 0;
    QString sufijo; // width and decimals; empty: the base entry's own
};

struct Entrada
{
    QString texto;
    QStringList clases; // empty: every class of the list
};

// The steps run in file order, and a Contraria step looks only at entries made before it, so it
// must come after the fields it doubles.
struct Lista
{
    QStringList clases;
    QString seccion;
    std::vector<std::variant<Entrada, Contraria>> pasos;
};

struct Cambio
{
    QStringList paises; // empty: every country
    QString nmod;       // empty: every installation
    QStringList clases;
    QString seccion;
    QStringList quitar; // field ids
    QStringList poner;
};

struct Catalogo
{
    std::vector<Lista> listas;
    std::vector<Cambio> cambios;
};

// "A31-A36" as its ids.
QStringList idsDe(const QString &rango)
{
    // For A31-A36 the dash is at 3: mid(1, 2) gives 31, and mid(5) skips the dash and the second
    // letter to give 36. Numbers are padded to two digits, so A8-A10 yields A08, A09 and A10.
    const qsizetype guion = rango.indexOf(QLatin1Char('-'));
    if (guion < 0)
        return {rango};
    const QChar tipo = rango.at(0);
    const int desde = rango.mid(1, guion - 1).toInt();
    const int hasta = rango.mid(guion + 2).toInt();
    QStringList ids;
    for (int n = desde; n <= hasta; ++n)
        ids.append(tipo + QString::number(n).rightJustified(2, QLatin1Char('0')));
    return ids;
}

// "clases=FC,NC seccion=C" as its values.
QString valorDe(const QString &cabecera, const QString &nombre)
{
    // A value ends at a space or at the closing bracket, so it cannot hold spaces. A name that the
    // header lacks gives an empty text, which for paises and nmod means no restriction.
    static const QRegularExpression par(QStringLiteral("(\\w+)=([^ \\]]*)"));
    for (const QRegularExpressionMatch &m : par.globalMatch(cabecera))
        if (m.captured(1) == nombre)
            return m.captured(2);
    return {};
}

QStringList listaDe(const QString &cabecera, const QString &nombre)
{
    return valorDe(cabecera, nombre).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

Catalogo leoCatalogo()
{
    Catalogo catalogo;
    QFile archivo(QStringLiteral(":/printing/CamposFormato.txt"));
    // The static in catalogo() keeps whatever this returns, so a resource that does not open
    // leaves an empty catalogue for the rest of the run.
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return catalogo;
    const QStringList lineas = QString::fromUtf8(archivo.readAll()).split(QLatin1Char('\n'));
    Lista *lista = nullptr;
    Cambio *cambio = nullptr;
    for (const QString &linea : lineas) {
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        if (linea.startsWith(QLatin1String("[lista "))) {
            catalogo.listas.push_back({listaDe(linea, QStringLiteral("clases")),
                                       valorDe(linea, QStringLiteral("seccion")),
                                       {}});
            // The pointer is taken anew after each push_back, because growth of the vector moves
            // its elements. Only one of lista and cambio is set at a time, and that decides which
            // block the following lines belong to.
            lista = &catalogo.listas.back();
            cambio = nullptr;
        } else if (linea.startsWith(QLatin1String("[cambio "))) {
            catalogo.cambios.push_back({listaDe(linea, QStringLiteral("paises")),
                                        valorDe(linea, QStringLiteral("nmod")),
                                        listaDe(linea, QStringLiteral("clases")),
                                        valorDe(linea, QStringLiteral("seccion")),
                                        {},
                                        {}});
            cambio = &catalogo.cambios.back();
            lista = nullptr;
        } else if (cambio && linea.startsWith(QLatin1String("- "))) {
            for (const QString &rango : linea.mid(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                cambio->quitar += idsDe(rango);
        } else if (cambio && linea.startsWith(QLatin1String("+ "))) {
            cambio->poner.append(linea.mid(2));
        } else if (lista && linea.startsWith(QLatin1String("!contraria "))) {
            // In a line such as "!contraria N47-N49 +10 102" the range gives 47 to 49, the shift
            // loses its first character and reads as 10, and the fourth word, when present,
            // becomes the suffix.
            const QStringList partes = linea.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QStringList rango = idsDe(partes.value(1));
            lista->pasos.emplace_back(Contraria{rango.first().mid(1).toInt(),
                                                rango.last().mid(1).toInt(),
                                                partes.value(2).mid(1).toInt(), partes.value(3)});
        } else if (lista) {
            // Without a bar indexOf gives -1 and left(-1) returns the whole line, so the entry
            // keeps no classes and suits each class of its list.
            const qsizetype barra = linea.indexOf(QLatin1String(" | "));
            Entrada entrada{linea.left(barra), {}};
            if (barra >= 0)
                entrada.clases = linea.mid(barra + 3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            lista->pasos.emplace_back(entrada);
        }
    }
    return catalogo;
}

const Catalogo &catalogo()
{
    static const Catalogo leido = leoCatalogo();
    return leido;
}

// The field id of an entry ("A17", "N47"); "L" for the literal.
QString idDe(const QString &entrada)
{
    return entrada.mid(entrada.indexOf(QLatin1Char(';')) + 1, 3).trimmed();
}

QString conEtiquetas(QString texto)
{
    texto.replace(QLatin1String("{R}"), EtiquetaJurisdiccion);
    texto.replace(QLatin1String("{T}"), EtiquetaIdTributaria);
    texto.replace(QLatin1String("{S}"), EtiquetaIngresosBrutos);
    return texto;
}

QString contrariaDe(const QString &base, int numero, const QString &sufijo)
{
    // The last seven characters are the semicolon, the id and three more for width and decimals.
    // "Total;N47102" with number 57 and no suffix becomes "Total Moneda Contraria de
    // Emisión;N57102".
    return base.chopped(7) + QStringLiteral(" Moneda Contraria de Emisión;N") +
           QString::number(numero).rightJustified(2, QLatin1Char('0')) +
           (sufijo.isEmpty() ? base.right(3) : sufijo);
}

QStringList entradasDe(const Lista &lista, const QString &clase)
{
    QStringList entradas;
    for (const auto &paso : lista.pasos) {
        if (const auto *entrada = std::get_if<Entrada>(&paso)) {
            if (entrada->clases.isEmpty() || entrada->clases.contains(clase))
                entradas.append(conEtiquetas(entrada->texto));
            continue;
        }
        const Contraria &c = std::get<Contraria>(paso);
        for (int n = c.desde; n <= c.hasta; ++n) {
            const QString id = QStringLiteral("N") + QString::number(n).rightJustified(2, u'0');
            for (const QString &base : std::as_const(entradas))
                if (idDe(base) == id) {
                    // The append may move the list's storage under the loop, so the break has to
                    // follow at once. A base that the class filter left out finds no match and
                    // gets no twin.
                    entradas.append(contrariaDe(base, n + c.salto, c.sufijo));
                    break;
                }
        }
    }
    return entradas;
}

void aplico(const Cambio &cambio, QStringList &entradas)
{
    // Removal comes first, so an id in both lists leaves its place and comes back at the end. An
    // id that is only added replaces the existing text where it stands.
    entradas.removeIf([&](const QString &e) { return cambio.quitar.contains(idDe(e)); });
    for (const QString &nueva : cambio.poner) {
        const QString texto = conEtiquetas(nueva);
        const QString id = idDe(texto);
        const auto igual = std::find_if(entradas.begin(), entradas.end(),
                                        [&](const QString &e) { return idDe(e) == id; });
        if (igual != entradas.end())
            *igual = texto;
        else
            entradas.append(texto);
    }
}

} // namespace

void CargoCamposFormato(const QString &clase, const QString &seccion, QStringList &campos)
{
    campos = QStringList(kUltimoCampoFormato + 1);
    // Receipts know their three sections exactly, and these three classes only a header; the
    // other classes take any letter but the header's and the items' as their foot.
    static const QStringList exactas{QStringLiteral("RC"), QStringLiteral("RR"),
                                     QStringLiteral("DC"), QStringLiteral("FR"),
                                     QStringLiteral("CH")};
    QString parte = seccion;
    if (!exactas.contains(clase) && parte != QLatin1String("C") && parte != QLatin1String("I"))
        parte = QStringLiteral("P");

    const auto lista =
        std::find_if(catalogo().listas.begin(), catalogo().listas.end(), [&](const Lista &l) {
            return l.seccion == parte && l.clases.contains(clase);
        });
    if (lista == catalogo().listas.end())
        return;
    QStringList entradas = entradasDe(*lista, clase);
    // Changes apply in catalogue order, each on the result of the one before, so for the same id
    // the later one wins.
    for (const Cambio &cambio : catalogo().cambios)
        if (cambio.seccion == parte && cambio.clases.contains(clase) &&
            (cambio.paises.isEmpty() || cambio.paises.contains(DatosGenerales.PAIS)) &&
            (cambio.nmod.isEmpty() || cambio.nmod == DatosGenerales.NMOD))
            aplico(cambio, entradas);
    if (entradas.isEmpty())
        return;

    // A list may bring its own literal entry first; every other list is offered the plain one.
    int indice = 0;
    if (idDe(entradas.first()) == QLatin1String("L"))
        campos[indice++] = entradas.takeFirst();
    else
        campos[indice++] = kLiteral;
    // Slot 0 is taken, so at most 150 entries fit, in slots 1 to 150, and further ones are
    // dropped.
    for (const QString &entrada : std::as_const(entradas))
        if (indice <= kUltimoCampoFormato)
            campos[indice++] = entrada;
}

void CargoComboClaseFormato(ControlDeLista &combo)
{
    combo.Clear();
    combo.ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    for (const char *clase :
         {"Factura;FC", "Nota de Crédito;NC", "Nota de Débito;ND", "Recibo;RC", "Documento;DC",
          "Remito;RE", "Pedido;PD", "Orden de Compra;OC", "Informe de Recepción;IR",
          "Vale de Movimiento;VM", "Ajuste de Inventario;AI", "Remito por Movimiento de Stock;RS",
          "Vale de Producción;VP", "Orden de Pago;OP", "Presupuesto;PS", "Requerimiento;RQ",
          "Pedido de Cotización;CO"})
        combo.AddItem(QString::fromUtf8(clase));
    // Paraguay issues no credit invoices.
    if (DatosGenerales.PAIS != QLatin1String("P")) {
        combo.AddItem(QStringLiteral("Factura de Crédito;FR"));
        combo.AddItem(QStringLiteral("Recibo Factura de Crédito;RR"));
    }
    combo.setListIndex(0);
}

} // namespace RutinasDorsel
