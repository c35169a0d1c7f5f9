/*
 * Turns a month's vouchers into fixed-width sales files: headers, details, sales book, perceptions
 * and observations. Genero has leoVentas run four statements, whose rates, perceptions and items
 * wait in temporary files until their voucher passes; VentasEnOrden then puts the vouchers in file
 * order. Pasada takes them one by one, checks them, writes their records and adds to two sets of
 * totals, which Cierres turns into closing records, so it must run after the last voucher. A month
 * without vouchers goes to sinMovimiento instead. Values are matched to a layout's fields by
 * position, so a change in a layout must be repeated wherever its records are filled.
 */
#include "VentasRG1361.h"

#include "ApoyoLibros.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAutorizaciones.h"
#include "RutinasDorselCodigosAfip.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRedondeo.h"
#include "RutinasGeneralesFechas.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QHash>
#include <QIODevice>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace VentasRG1361 {

namespace {

using namespace RegistroFijo;
using namespace ApoyoLibros;

double redondeo(double valor)
{
    return RutinasGenerales::RedondeoImportes(valor);
}

QString blancos(int n)
{
    return QString(n, u' ');
}

// The day as "yyyyMMdd", digit by digit for a year of four digits (a voucher's every date
// goes through here), by Qt's formatting otherwise.
QString diaEnNumeros(const QDate &dia)
{
    // For 5 March 2024 the three parts are written as 2024 at 0, 03 at 4 and 05 at 6, giving
    // "20240305". Texts of this shape sort and compare as dates, which the voucher key and the due
    // date check in cai rely on.
    int anio = 0, mes = 0, numero = 0;
    dia.getDate(&anio, &mes, &numero);
    // An invalid date also leaves here, and Qt gives an empty text for it. A caller that needs
    // eight characters has to test the date first, as Comprobante does when it puts zeros for a
    // voucher that was not cancelled.
    if (!dia.isValid() || anio < 1000 || anio > 9999)
        return dia.toString(QStringLiteral("yyyyMMdd"));
    // The eight characters hold no defined value until the three calls below have covered
    // positions 0 to 7, so none of the calls can be dropped.
    QString texto(8, Qt::Uninitialized);
    // Writes the digits from right to left, the last one being the remainder by ten: 7 in a width
    // of 2 gives "7" at the second place and then "0" at the first.
    const auto pongo = [&texto](int desde, int ancho, int valor) {
        for (int k = ancho - 1; k >= 0; --k, valor /= 10)
            texto[desde + k] = QChar(char16_t(u'0' + valor % 10));
    };
    pongo(0, 4, anio);
    pongo(4, 2, mes);
    pongo(6, 2, numero);
    return texto;
}

// The day of a "dd/MM/yyyy" text of ten characters read digit by digit, any other text by Qt's
// parser.
QDate diaDeTexto(const QString &texto)
{
    const auto digito = [&texto](int i) { return texto[i] >= u'0' && texto[i] <= u'9'; };
    // Builds the number from left to right with no check of its own: "03" gives 0 and then 0 * 10
    // + 3 = 3. The digits must have been tested before it is called.
    const auto numero = [&texto](int desde, int ancho) {
        int n = 0;
        for (int k = 0; k < ancho; ++k)
            n = n * 10 + (texto[desde + k].unicode() - u'0');
        return n;
    };
    // The size is tested first because the later tests index the text. "00/00/0000" passes as ten
    // well-formed characters and gives an invalid date, which cai turns into eight zeros.
    if (texto.size() == 10 && texto[2] == u'/' && texto[5] == u'/' && digito(0) && digito(1) &&
        digito(3) && digito(4) && digito(6) && digito(7) && digito(8) && digito(9))
        return QDate(numero(6, 4), numero(3, 2), numero(0, 2));
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
}

// The amounts every header and book record carry in the same order, and the month's totals.
using Importes = Totales;

void sumo(double &total, double valor, int signo)
{
    // Rounding at every addition keeps binary fractions from piling up over a long month. A sign
    // of 0, which a cancelled voucher has, leaves the total as it was; -1 subtracts.
    total = redondeo(total + valor * signo);
}

// The fields both the header and the book records close with from `p`: the buyer's category,
// the currency and its rate, the count of rates, the operation's code, the authorisation code
// and its due date and the cancellation date.
void agregoCola(std::vector<Campo> &c, int p)
{
    // The widths add up to 47. Started at 244 the fields end at 290, the full length of the
    // header, and started at 254 they end at 300, just before the observation of the book record
    // at 301.
    for (Campo f : {Texto(p, 2), Texto(p + 2, 3), Centavos(p + 5, 10, 6), Texto(p + 15, 1),
                    Texto(p + 16, 1), Texto(p + 17, 14), Texto(p + 31, 8), Texto(p + 39, 8)})
        c.push_back(f);
}

// The fields added here run on without gaps: 17 + 8 = 25, then 33, 36, 38, 49, and the name ends
// at 78. A field that changes width moves all those after it, the closing record's amounts
// included.
Tabla tablaCabecera()
{
    std::vector<Campo> c = AperturaComprobante();
    for (Campo f :
         {Texto(17, 8), Texto(25, 8), Ceros(33, 3), Texto(36, 2), Ceros(38, 11), Texto(49, 30)})
        c.push_back(f);
    // Eleven amounts, from 79 to the one that starts at 229. Comprobante gives them in this order:
    // total, the nine other amounts of Importes with VAT as the header shows it, and the carried
    // amount last.
    for (int p = 79; p < 244; p += 15)
        c.push_back(Centavos(p, 15));
    agregoCola(c, 244);
    return {290, std::move(c)};
}

// A Constante field writes its own text but still takes a place in the list of values, which is
// why the callers pass an empty {} there. Leaving one out would shift the values after it.
Tabla tablaCierreCabecera()
{
    std::vector<Campo> c = {
        Constante(1, QStringLiteral("2")), Fecha(2, 6, QStringLiteral("yyyyMM")),
        Constante(8, blancos(13)),         Ceros(21, 8),
        Constante(29, blancos(17)),        Ceros(46, 11),
        Constante(57, blancos(22))};
    // Ten amounts, one fewer than in the header record: the carried amount has no total, and its
    // place from 229 is part of the closing blanks.
    for (int p = 79; p < 229; p += 15)
        c.push_back(Centavos(p, 15));
    c.push_back(Constante(229, blancos(62)));
    return {290, std::move(c)};
}

// Sixteen fields that end at 189 (115 + 75 - 1). The constant zeros at 77 lie between the discount
// and the subtotal, so the list of values has an empty {} between those two.
Tabla tablaDetalle()
{
    return {189,
            {Texto(1, 2), Texto(3, 1), Fecha(4, 8, QStringLiteral("yyyyMMdd")), Texto(12, 4),
             Texto(16, 8), Texto(24, 8), Centavos(32, 12, 5), Texto(44, 2), Centavos(46, 16, 3),
             Centavos(62, 15), Constante(77, Ceros(16)), Centavos(93, 16), Centavos(109, 4),
             Texto(113, 1), Texto(114, 1), Texto(115, 75)}};
}

Tabla tablaVentas()
{
    std::vector<Campo> c = AperturaVenta();
    // Seven amounts from 149 to 253: VAT, VAT of the not registered, exempt, the three perceptions
    // and internal taxes. The total, untaxed and taxed amounts and the rate come before them,
    // among the opening fields.
    for (int p = 149; p < 254; p += 15)
        c.push_back(Centavos(p, 15));
    agregoCola(c, 254);
    c.push_back(Texto(301, 75));
    return {375, std::move(c)};
}

Tabla tablaCierreVentas()
{
    std::vector<Campo> c = {
        Constante(1, QStringLiteral("2")), Fecha(2, 6, QStringLiteral("yyyyMM")),
        Constante(8, blancos(29)),         Ceros(37, 12),
        Constante(49, blancos(10)),        Ceros(59, 11),
        Constante(70, blancos(30))};
    // The amounts come in two runs, three from 100 and seven from 149, with four blanks between
    // them. The second run falls on the same columns as the seven amounts of the book record.
    for (int p = 100; p < 145; p += 15)
        c.push_back(Centavos(p, 15));
    c.push_back(Constante(145, blancos(4)));
    for (int p = 149; p < 254; p += 15)
        c.push_back(Centavos(p, 15));
    c.push_back(Constante(254, blancos(122)));
    return {375, std::move(c)};
}

// The last two fields are constants, so a perception's list of values closes with two empty ones.
// The amount at 25 is the only one that is filled in.
Tabla tablaPercepcion()
{
    return {94,
            {Fecha(1, 8, QStringLiteral("yyyyMMdd")), Texto(9, 2), Texto(11, 12), Texto(23, 2),
             Centavos(25, 15), Constante(40, blancos(40)), Constante(80, Ceros(15))}};
}

// Each layout is built once, at its first use.
template <Tabla (*armo)()> const Tabla &unaVez()
{
    // Each function given as the template argument makes its own instance, with a static of its
    // own. The language runs the initialisation once even with several threads, and the reference
    // stays good until the program ends.
    static const Tabla tabla = armo();
    return tabla;
}

// The values followed by those of the record's closing fields.
std::vector<Valor> con(std::vector<Valor> valores, const std::vector<Valor> &cola)
{
    valores.insert(valores.end(), cola.begin(), cola.end());
    return valores;
}

// Gives no value when the record cannot be built, with the reason in `motivo`. The callers hand
// both on to Escribo, which stops the run.
std::optional<QByteArray> armo(const Tabla &tabla, const std::vector<Valor> &valores,
                               QString *motivo)
{
    return ArmoRegistro(tabla, valores, Forma::Fijo, FinLinea::CRLF, motivo);
}

struct Tasa
{
    // The number by which the items name their rate. Comprobante uses it as an index into its
    // table of percentages, which runs from 0 to 10.
    int numero = 0;
    double alicuota = 0, gravado = 0, noGravado = 0, iva = 0, ivaNoInscripto = 0;
};

struct Item
{
    // The rate is kept as the text of its number, not as a percentage; detalles turns it into the
    // percentage through the voucher's own rates.
    QString presentacion, tasa, descripcion;
    // The discount is the sum of two columns, and is added back to the net amounts when detalles
    // works out the unit price.
    double unidades = 0, gravado = 0, noGravado = 0, iva = 0, descuento = 0;
};

struct Percepcion
{
    QString jurisdiccion;
    double importe = 0;
};

// A voucher of the month with what its records are made of.
struct Venta
{
    QString clave;     // date, type, number and letter: the order of the files
    QString desempate; // code, number and letter as stored: the order of equal keys
    // `fiscal` is what goes into the records, "C" or nothing, while `fiscalOriginal` keeps the
    // stored letter, since cai must still tell an "E" from the other values that leave `fiscal`
    // empty.
    QString cliente, interno, codigo, letra, numero, fiscal, fiscalOriginal, clienteReal;
    // `hasta` is the last number of the voucher's range in eight digits, and `hojas` the count of
    // numbers in that range, as text.
    QString tipo, hasta, hojas, documento, cuit, nombre, impuesto, concepto, moneda;
    // `cai` starts as the stored column and becomes fourteen digits in Pasada::cai, which also
    // fills `vencimientoCai`. Neither is ready for a record before that call.
    QString cai, vencimientoCai;
    QDate emision, anulacion, vencimiento;
    // 1 adds to the totals, -1 subtracts and 0, for a cancelled voucher, counts for nothing.
    int signo = 1;
    double cotizacion = 0, transporte = 0;
    Importes importes;
    std::vector<Tasa> tasas;
    std::vector<Item> items;
    std::vector<Percepcion> percepciones;
};

// The fields of each kept row, handed one by one to `f`, for writing the row into a file and
// reading it back.
template <class F, class T> void campos(F &&f, T &t)
{
    using Tipo = std::remove_const_t<T>;
    // The fold over the comma operator calls `f` from left to right. As Escribo and Leo both go
    // through this one list, what is written and what is read back cannot fall out of step.
    const auto cada = [&f](auto &...c) { (f(c), ...); };
    if constexpr (std::is_same_v<Tipo, Tasa>) {
        cada(t.numero, t.alicuota, t.gravado, t.noGravado, t.iva, t.ivaNoInscripto);
    } else if constexpr (std::is_same_v<Tipo, Item>) {
        cada(t.presentacion, t.tasa, t.descripcion, t.unidades, t.gravado, t.noGravado, t.iva,
             t.descuento);
    } else if constexpr (std::is_same_v<Tipo, Percepcion>) {
        cada(t.jurisdiccion, t.importe);
    } else if constexpr (std::is_same_v<Tipo, Importes>) {
        cada(t.total, t.noGravado, t.gravado, t.iva, t.ivaNoInscripto, t.exento, t.percepcionIva,
             t.percepcionProvincial, t.percepcionMunicipal, t.impuestosInternos);
    } else {
        // A new kind of row without a branch of its own stops the build here instead of being
        // written with the wrong fields.
        static_assert(std::is_same_v<Tipo, Venta>);
        // A member added to Venta must be added here too. If it is left out, it would still work
        // in a month that fits in memory and lose its value in a longer one, as only batches sent
        // to a file go through this list.
        cada(t.clave, t.desempate, t.cliente, t.interno, t.codigo, t.letra, t.numero, t.fiscal,
             t.fiscalOriginal, t.clienteReal, t.tipo, t.hasta, t.hojas, t.documento, t.cuit,
             t.nombre, t.impuesto, t.concepto, t.moneda, t.cai, t.vencimientoCai, t.emision,
             t.anulacion, t.vencimiento, t.signo, t.cotizacion, t.transporte, t.importes, t.tasas,
             t.items, t.percepciones);
    }
}

// A file of the run's own, let go with it: rows written into it in large blocks, then read back
// from its start. The rows are copied as they are held (texts in their 16-bit units), for no
// more work than a copy each way.
class ArchivoDeTrabajo
{
public:
    bool Abro() { return m_archivo.open(); }
    template <class T> void Escribo(const T &valor)
    {
        // The order of the branches matters: QString also has size() and begin(), so it must be
        // caught before the branch for lists, or it would be written character by character
        // without its mark for null.
        if constexpr (std::is_arithmetic_v<T>) {
            agrego(&valor, sizeof valor);
        } else if constexpr (std::is_same_v<T, QString>) {
            // A length of -1 marks a null text, so that Leo gives back a null and not an empty
            // one. "C" takes six bytes: four for the length 1 and two for the character.
            const qint32 largo = valor.isNull() ? -1 : qint32(valor.size());
            agrego(&largo, sizeof largo);
            agrego(valor.constData(), std::size_t(valor.size()) * sizeof(QChar));
        } else if constexpr (std::is_same_v<T, QDate>) {
            // The Julian day is a 64-bit number, read back as such by Leo. An invalid date has a
            // day outside Qt's range, and fromJulianDay makes an invalid date of it again.
            Escribo(valor.toJulianDay());
        } else if constexpr (requires {
                                 valor.size();
                                 valor.begin();
                             }) {
            // The count goes before the elements, so an empty list is just a zero, and Leo knows
            // how many to read without any end mark.
            Escribo(quint32(valor.size()));
            for (const auto &e : valor)
                Escribo(e);
        } else {
            campos([this](const auto &v) { this->Escribo(v); }, valor);
        }
        // This is reached after every nested value too, so a block may go out in the middle of a
        // row. That does no harm, because the file is read back as one run of bytes.
        if (m_bloque.size() >= kBloque)
            vuelco();
    }
    // True when all went in; the file is read from its start from then on.
    bool Releo()
    {
        // What is still in memory has to go out before the file is rewound, and the block must
        // then be empty, since from here on it holds what was read and not what is waiting to be
        // written.
        vuelco();
        m_bloque.clear();
        m_leido = 0;
        // Escribo returns nothing, so a write that failed at any earlier moment is first known
        // here, through m_bien. Rows must not be read when this is false.
        return m_bien && m_archivo.flush() && m_archivo.seek(0);
    }
    // False when the file ended or could not be read before the row did.
    template <class T> bool Leo(T &valor)
    {
        if constexpr (std::is_arithmetic_v<T>) {
            return saco(&valor, sizeof valor);
        } else if constexpr (std::is_same_v<T, QString>) {
            qint32 largo = 0;
            if (!saco(&largo, sizeof largo))
                return false;
            // Only a null text was written with a negative length. An empty one has length 0 and
            // goes on to the resize below.
            if (largo < 0) {
                valor = QString();
                return true;
            }
            // The text is given its size first and the characters are then copied straight into
            // it; the size is in 16-bit units and the copy in bytes.
            valor.resize(largo);
            return saco(valor.data(), std::size_t(largo) * sizeof(QChar));
        } else if constexpr (std::is_same_v<T, QDate>) {
            qint64 dia = 0;
            if (!saco(&dia, sizeof dia))
                return false;
            valor = QDate::fromJulianDay(dia);
            return true;
        } else if constexpr (requires {
                                 valor.size();
                                 valor.emplace_back();
                             }) {
            quint32 n = 0;
            if (!Leo(n))
                return false;
            // The row read into may be one already used, as the batches read each voucher into the
            // same object, so the old elements must go before the new ones are added.
            valor.clear();
            for (quint32 k = 0; k < n; ++k)
                if (!Leo(valor.emplace_back()))
                    return false;
            return true;
        } else {
            // Once one field fails, the && keeps the others from being read, so the walk over the
            // fields goes on without touching the file and the row is reported as incomplete.
            bool bien = true;
            campos([this, &bien](auto &v) { bien = bien && this->Leo(v); }, valor);
            return bien;
        }
    }

private:
    // Writes go out in blocks of about 256 KiB (2^18) and reads come in at 32 KiB (2^15). In a
    // merge there is one reading block for each batch, so its size is what the memory of a long
    // month depends on.
    static constexpr qsizetype kBloque = 1 << 18, kLectura = 1 << 15;
    void agrego(const void *datos, std::size_t largo)
    {
        m_bloque.append(static_cast<const char *>(datos), qsizetype(largo));
    }
    void vuelco()
    {
        // A short write is remembered rather than reported, and the block is emptied all the same,
        // so memory does not grow after a failure. Releo gives the answer.
        if (!m_bloque.isEmpty() && m_archivo.write(m_bloque) != m_bloque.size())
            m_bien = false;
        m_bloque.clear();
    }
    bool saco(void *destino, std::size_t largo)
    {
        // Copies `largo` bytes out of the block and moves past them, reading more from the file
        // when fewer than that are left.
        const qsizetype n = qsizetype(largo);
        if (m_bloque.size() - m_leido < n) {
            // A smaller block read at a time, held at its size: a long month merges many
            // files at once.
            QByteArray bloque = m_bloque.sliced(m_leido);
            // The unread tail stays in front of the new bytes. With 3 bytes left and 8 asked for,
            // the block becomes those 3 and up to 32768 more; a text longer than the block makes
            // the read as large as the text needs.
            bloque += m_archivo.read(std::max(kLectura, n - bloque.size()));
            m_bloque = std::move(bloque);
            m_leido = 0;
            // Too few bytes mean the end of the file or a failed read, which are not told apart
            // here. A caller that must know the end keeps its own count of rows, as Anexo and
            // VentasEnOrden do.
            if (m_bloque.size() < n)
                return false;
        }
        // Copying byte by byte is needed because values lie one after another with no alignment,
        // so the block cannot be read through a typed pointer.
        std::memcpy(destino, m_bloque.constData() + m_leido, largo);
        m_leido += n;
        return true;
    }

    QTemporaryFile m_archivo;
    // Serves both directions in turn: bytes waiting to be written until Releo, bytes read and not
    // yet used after it. Writing and reading therefore cannot be mixed.
    QByteArray m_bloque;
    // How far into m_bloque the reading has gone; the bytes before it have been used.
    qsizetype m_leido = 0;
    bool m_bien = true;
};

// The voucher's key columns as the statement gave them: what ties its other rows to it.
QString claveDeFila(const Recordset &rst, const QString &cliente, const QString &interno,
                    const QString &codigo)
{
    // The separator keeps different keys apart: without it, "1" and "23" would give the same text
    // as "12" and "3". The columns are not trimmed, so both sides of a comparison must come
    // through this function.
    return rst.Texto(cliente) + u'\x1f' + rst.Texto(interno) + u'\x1f' + rst.Texto(codigo);
}

// The rows of one of the vouchers' other tables (rates, items or perceptions), joined to the
// same vouchers as the vouchers' own statement and in the same order, so that the walk over the
// vouchers takes each voucher's rows as the next ones of the file. One statement a table, and the
// month is never held whole.
template <class T> class Anexo
{
public:
    bool Lleno(const QString &sql, const QVariantList &valores,
               const std::function<T(const Recordset &)> &leo)
    {
        // Runs before the statement, so a disk that cannot be used is found without asking the
        // database for anything.
        if (!m_archivo.Abro())
            return false;
        Recordset rst;
        RutinasBaseDatos::AbroRecordset(rst, sql, valores, 0, 3, *ConexionGestionData);
        rst.SoloFilaActual();
        for (; !rst.Eof(); rst.MoveNext()) {
            // Key and row alternate in the file, and siguiente() reads them in that same order.
            m_archivo.Escribo(claveDeFila(rst, QStringLiteral("VCLIENTE"),
                                          QStringLiteral("VINTERNO"), QStringLiteral("VCODIGO")));
            m_archivo.Escribo(leo(rst));
            ++m_filas;
        }
        // The first row is read ahead, so that Tomo has a key to compare with at the first
        // voucher. A table without rows succeeds too, with m_hay false.
        return m_archivo.Releo() && siguiente();
    }
    // The rows of the voucher of that key: the next ones of the file while they are its.
    bool Tomo(const QString &clave, std::vector<T> &filas)
    {
        // Compared as the engines compare keys.
        while (m_hay && m_clave.compare(clave, Qt::CaseInsensitive) == 0) {
            // The row is moved out, and the next one must be read before the loop compares again,
            // as m_clave still holds the key of the row just taken.
            filas.push_back(std::move(m_fila));
            if (!siguiente())
                return false;
        }
        // A row with another key stays in m_fila for a later voucher. Nothing skips it, so the
        // vouchers must come in the order of the file and none that has rows may be left out: one
        // row that is not claimed would hold back all those behind it.
        return true;
    }

private:
    bool siguiente()
    {
        // Having no more rows is a success with m_hay false; only a read that fails returns false.
        // The count comes from Lleno, so the end of the file is not mistaken for an error.
        m_hay = m_filas > 0;
        if (!m_hay)
            return true;
        --m_filas;
        // Tomo has moved the last row away, so a fresh one is made before reading into it.
        m_fila = T();
        m_hay = m_archivo.Leo(m_clave) && m_archivo.Leo(m_fila);
        return m_hay;
    }

    ArchivoDeTrabajo m_archivo;
    qint64 m_filas = 0;
    bool m_hay = false;
    QString m_clave;
    // The next row to hand out, together with its key in m_clave. Both mean something only while
    // m_hay is true.
    T m_fila;
};

// The month's vouchers in the order of their `clave`, equal keys by code, number and letter (as
// the database gave them before they were sorted), then as they were read. A batch is
// kept in memory; a longer month goes sorted batch by batch into files that are merged as the
// vouchers are taken, so a month of any size holds about one batch.
class VentasEnOrden
{
public:
    // Takes the voucher over; its rates, items and perceptions must already be in it, since the
    // batch may go to the file in this very call.
    bool Agrego(Venta &&v)
    {
        m_tanda.push_back(std::move(v));
        ++m_cantidad;
        // True without touching the disk until the batch reaches 16384 vouchers. False means that
        // the batch could not get its file; failed writes show up later, in Cierro.
        return m_tanda.size() < kTanda || vuelco();
    }
    // The last batch sorted and the merge started: the vouchers can be taken.
    bool Cierro()
    {
        // With no batch in a file, the whole month is in memory and sorting it is enough.
        if (m_tandas.empty()) {
            ordeno();
            return true;
        }
        // The last batch is usually a partial one: 40000 vouchers leave two files and 7232 in
        // memory. With 32768 there is nothing left over, and an empty batch must not be written,
        // because leoDe expects at least one row.
        if (!m_tanda.empty() && !vuelco())
            return false;
        for (std::size_t t = 0; t < m_tandas.size(); ++t) {
            Tanda &tanda = *m_tandas[t];
            // Opens the batch for reading and brings its first voucher into `actual`, which the
            // heap's comparison looks at. The heap can only be built once this is done for all the
            // batches.
            if (!tanda.archivo.Releo() || !leoDe(tanda))
                return false;
            m_monton.push_back(t);
        }
        std::make_heap(m_monton.begin(), m_monton.end(), despues());
        return true;
    }
    int Cantidad() const { return int(m_cantidad); }
    bool Vacio() const { return m_cantidad == 0; }
    // The next voucher, until none is left; false with `fallo` when a file could not be read.
    bool Tomo(Venta &v, bool &fallo)
    {
        fallo = false;
        if (m_tandas.empty()) {
            if (m_siguiente == m_tanda.size())
                return false;
            // The voucher is moved out, so it can be taken just once.
            v = std::move(m_tanda[m_siguiente++]);
            return true;
        }
        if (m_monton.empty())
            return false;
        // pop_heap carries the batch with the least voucher to the back of m_monton, out of the
        // heap but still in the vector, so its index can be read from there.
        std::pop_heap(m_monton.begin(), m_monton.end(), despues());
        Tanda &tanda = *m_tandas[m_monton.back()];
        v = std::move(tanda.actual);
        // A batch that is used up leaves the heap for good. Otherwise its next voucher must be in
        // `actual` before push_heap puts the batch back, because that is what the comparison
        // reads. A failed read returns false with `fallo` set, which the caller must not take for
        // the end.
        if (tanda.restantes == 0)
            m_monton.pop_back();
        else if (!leoDe(tanda))
            return !(fallo = true);
        else
            std::push_heap(m_monton.begin(), m_monton.end(), despues());
        return true;
    }

private:
    // The number of vouchers held before a batch is sorted and sent to a file. It bounds the
    // vouchers in memory, not their bytes, as each brings its items with it.
    static constexpr std::size_t kTanda = 16384;
    struct Tanda
    {
        ArchivoDeTrabajo archivo;
        // The vouchers of the file not yet read into `actual`. At 0 the one in `actual` is the
        // last.
        std::size_t restantes = 0;
        Venta actual;
    };

    static bool antes(const Venta &a, const Venta &b)
    {
        // Plain comparison by character: the key opens with the date as yyyyMMdd and its parts
        // have fixed widths, so the order of the text is that of date, type, number and letter.
        const int c = QString::compare(a.clave, b.clave);
        return c < 0 || (c == 0 && a.desempate < b.desempate);
    }
    void ordeno()
    {
        // A stable sort keeps the order of reading between vouchers that are equal in both texts.
        // Despues does the same across batches.
        std::stable_sort(m_tanda.begin(), m_tanda.end(),
                         [](const Venta &a, const Venta &b) { return antes(a, b); });
    }
    bool vuelco()
    {
        ordeno();
        auto tanda = std::make_unique<Tanda>();
        if (!tanda->archivo.Abro())
            return false;
        for (const Venta &v : m_tanda)
            tanda->archivo.Escribo(v);
        // Must be taken before the batch is emptied on the next line, as the merge relies on it to
        // know where the file ends.
        tanda->restantes = m_tanda.size();
        // The vector keeps its capacity, so the next batch fills it without asking for memory
        // again.
        m_tanda.clear();
        m_tandas.push_back(std::move(tanda));
        return true;
    }
    static bool leoDe(Tanda &tanda)
    {
        // Needs at least one voucher left, or the unsigned count would wrap round. vuelco is
        // called with a batch that is not empty, and Tomo tests for 0 first.
        --tanda.restantes;
        return tanda.archivo.Leo(tanda.actual);
    }
    // The heap's order: the least key on top, equal keys by the batch read first.
    struct Despues
    {
        const VentasEnOrden *orden;
        bool operator()(std::size_t a, std::size_t b) const
        {
            const Venta &va = orden->m_tandas[a]->actual;
            const Venta &vb = orden->m_tandas[b]->actual;
            // The standard heap puts the greatest on top, so the comparison is turned round: `a`
            // comes lower when its voucher goes after that of `b`. Between equal vouchers the
            // lower batch number wins, as that batch was read earlier.
            return antes(vb, va) || (!antes(va, vb) && b < a);
        }
    };
    Despues despues() const { return {this}; }

    // The batch being filled, or the whole sorted month when no file was needed; m_siguiente then
    // walks over it.
    std::vector<Venta> m_tanda;
    std::size_t m_siguiente = 0, m_cantidad = 0;
    // Held by pointer, so a batch and its open file stay where they are when the vector grows.
    std::vector<std::unique_ptr<Tanda>> m_tandas;
    // Indexes into m_tandas, arranged as a heap by the voucher each batch has ready.
    std::vector<std::size_t> m_monton;
};

// Whether the row's voucher goes to the VAT book: its code says so, with a sign, and its
// customer is there (compared as the engines compare texts).
bool alLibro(const Recordset &rst)
{
    const auto es = [&rst](const char *columna, const char *valor) {
        return rst.Texto(QLatin1String(columna))
                   .compare(QLatin1String(valor), Qt::CaseInsensitive) == 0;
    };
    // NUMCLI comes from a left join and is null when the voucher has no customer row. That has to
    // be tested here, because the statement deliberately lets such vouchers through.
    return !rst.Fields(QStringLiteral("NUMCLI")).isNull() && es("ALFA05", "S") &&
           (es("ALFA11", "-") || es("ALFA11", "+"));
}

std::optional<Venta> leoVenta(const Recordset &rst)
{
    Venta v;
    v.letra = rst.Texto(QStringLiteral("LETRA")).left(1);
    v.fiscalOriginal = rst.Texto(QStringLiteral("FISCAL")).trimmed();
    // Used from here on as twelve characters, the first four for the point of sale and the last
    // eight for the number, so it can be split by position without a separator.
    v.numero = NumeroDoce(rst);
    // A voucher with an empty fiscal mark is translated as if it had "N". An empty result means
    // that there is no type to report it under, and the voucher is left out.
    v.tipo = RutinasDorsel::TraduzcoComprobanteAfip(
        rst.Texto(QStringLiteral("ALFA14")).trimmed(),
        rst.Texto(QStringLiteral("ALFA02")).trimmed(), v.letra,
        v.fiscalOriginal.isEmpty() ? QStringLiteral("N") : v.fiscalOriginal.left(1), {});
    // Internal vouchers (point of sale 8888) never reach the authority.
    if (v.tipo.isEmpty() || v.numero.startsWith(QLatin1String("8888")))
        return std::nullopt;
    v.emision = rst.Fields(QStringLiteral("FECEMISION")).toDate();
    // The padding keeps each part at its place. Type 01, number 000100000123 and letter A on 6 May
    // 2024 give "2024050601000100000123A", and cai later takes the first eight characters as the
    // voucher's date.
    v.clave = diaEnNumeros(v.emision) + v.tipo.leftJustified(2, u' ') + v.numero +
              v.letra.leftJustified(1, u' ');
    v.desempate = rst.Texto(QStringLiteral("CODIGO")) + u'\x1f' +
                  rst.Texto(QStringLiteral("NROREAL")) + u'\x1f' +
                  rst.Texto(QStringLiteral("LETRA"));
    v.cliente = rst.Texto(QStringLiteral("CLIENTE")).trimmed();
    v.clienteReal = rst.Texto(QStringLiteral("NROREALCLI")).trimmed();
    v.interno = rst.Texto(QStringLiteral("NROINTERNO"));
    v.codigo = rst.Texto(QStringLiteral("CODIGO"));
    // An empty mark, "N", "L" and "E" leave the field blank; any other value is reported as "C".
    v.fiscal = v.fiscalOriginal.isEmpty() || v.fiscalOriginal == QLatin1String("N") ||
                       v.fiscalOriginal == QLatin1String("L") ||
                       v.fiscalOriginal == QLatin1String("E")
                   ? QString()
                   : QStringLiteral("C");
    // Takes the last eight digits and fills with zeros on the left, so that "130" becomes
    // "00000130" and can be compared and written as it stands.
    QString hastaFactura =
        RutinasGenerales::DejoSoloDigitos(rst.Texto(QStringLiteral("HASTAFAC")), QString())
            .right(8)
            .rightJustified(8, u'0');
    // A column without digits ends up as eight zeros too, and either way the voucher is a single
    // one whose range ends at its own number.
    if (hastaFactura == Ceros(8))
        hastaFactura = v.numero.right(8);
    v.hasta = hastaFactura;
    // Both ends count: from 00000123 to 00000130 there are 130 - 123 + 1 = 8, and a single voucher
    // gives 1.
    v.hojas = QString::number(hastaFactura.toLongLong() - v.numero.right(8).toLongLong() + 1);
    v.anulacion = rst.Fields(QStringLiteral("FECANULACION")).toDate();
    // Cancellation goes before the stored sign: a cancelled voucher still has its records written
    // but adds nothing to the totals.
    v.signo = v.anulacion.isValid() ? 0 : rst.Fields(QStringLiteral("SIGNO")).toInt() < 0 ? -1 : 1;
    v.moneda = rst.Texto(QStringLiteral("MONEDAIMP")).trimmed() == QLatin1String("E")
                   ? QStringLiteral("DOL")
                   : QStringLiteral("PES");
    // Occasional customers (codes from 99) keep what was typed on the voucher.
    Comprador c = CompradorDe(rst, v.cliente.startsWith(QLatin1String("99")));
    v.documento = std::move(c.documento);
    v.impuesto = std::move(c.impuesto);
    v.cuit = std::move(c.cuit);
    v.nombre = std::move(c.nombre);
    // Records end in CRLF, so a line break inside the text would cut the detail record in two.
    v.concepto =
        rst.Texto(QStringLiteral("CONCEPTO")).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Importes &i = v.importes;
    i.total = Importe(rst, "TOTALML");
    i.gravado = Importe(rst, "GRAVT1ML");
    i.noGravado = Importe(rst, "NOGRAVT1ML");
    i.iva = Importe(rst, "IVAT1ML");
    i.ivaNoInscripto = Importe(rst, "IVANOIT1ML");
    i.percepcionProvincial = Importe(rst, "PERCIBML");
    i.percepcionIva = Importe(rst, "PERCIVAML");
    i.impuestosInternos = Importe(rst, "IMPINTML");
    v.transporte = Importe(rst, "TRANSPORTEML");
    // One installation reports its internal taxes as municipal perceptions.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("KAWU")) {
        // The amount has to be copied before it is cleared on the next line. It then travels in
        // the column of municipal perceptions through the records and both totals.
        i.percepcionMunicipal = i.impuestosInternos;
        i.impuestosInternos = 0;
    }
    v.cai = rst.Texto(QStringLiteral("CAI"));
    v.vencimiento = rst.Fields(QStringLiteral("VTOCAI")).toDate();
    // A rate that is zero after rounding to four decimals counts as missing, and Comprobante looks
    // it up by the voucher's date when the currency is not the peso.
    v.cotizacion =
        RutinasGenerales::RedondeoDecimales(rst.Fields(QStringLiteral("COTIZACION")).toDouble(), 4);
    return v;
}

// The month's vouchers into `ventas`, each with its rates, items and perceptions. Four
// statements whatever the month's size: the three other tables first, each in the order of the
// vouchers' key and only the rows of the month's vouchers, then those vouchers in the same
// order, each taking its rows as it passes. False when a file of the run could not be written
// or read.
bool leoVentas(const QDate &desde, const QDate &hasta, const QString &sucursal,
               const std::function<bool()> &cancelo, bool &cancelado, VentasEnOrden &ventas)
{
    // Every statement reads the same vouchers: those of the period (and branch).
    QVariantList valores{desde, hasta};
    QString delPeriodo = QStringLiteral(" CTACLICOMP.FECEMISION>=? AND CTACLICOMP.FECEMISION<=?");
    // An empty branch means all of them. Otherwise the first four characters of the voucher number
    // must match it, and the extra value goes at the end of the list, like its question mark.
    if (!sucursal.isEmpty()) {
        delPeriodo += QStringLiteral(" AND MID$(CTACLICOMP.NROREAL,1,4)=?");
        valores << sucursal;
    }
    // The same order in every statement: the vouchers' key, which their other tables' keys
    // begin with.
    const QString orden =
        QStringLiteral(" ORDER BY CTACLICOMP.CLIENTE, CTACLICOMP.NROINTERNO, CTACLICOMP.CODIGO");
    const QVariantList &conPeriodo = valores;
    // A table keyed by voucher is read in its own key's order, which is the vouchers' order.
    const auto porComprobante = [&](const char *tabla, const char *columnas,
                                    const char *desempate) -> QString {
        // EXISTS keeps the rows that belong to a voucher of the period without joining, so no row
        // can come out twice. The table and column names are constants of this function; the
        // period and branch go as bound values.
        const QString t = QLatin1String(tabla);
        return QStringLiteral("SELECT ") + t + QStringLiteral(".CLIENTE AS VCLIENTE, ") + t +
               QStringLiteral(".NROINTERNO AS VINTERNO, ") + t +
               QStringLiteral(".CODIGO AS VCODIGO, ") + QLatin1String(columnas) +
               QStringLiteral(" FROM ") + t +
               QStringLiteral(" WHERE EXISTS (SELECT 1 FROM CTACLICOMP WHERE CTACLICOMP.CLIENTE=") +
               t + QStringLiteral(".CLIENTE AND CTACLICOMP.NROINTERNO=") + t +
               QStringLiteral(".NROINTERNO AND CTACLICOMP.CODIGO=") + t +
               QStringLiteral(".CODIGO AND") + delPeriodo + QStringLiteral(") ORDER BY ") + t +
               QStringLiteral(".CLIENTE, ") + t + QStringLiteral(".NROINTERNO, ") + t +
               QStringLiteral(".CODIGO, ") + t + u'.' + QLatin1String(desempate);
    };
    Anexo<Tasa> tasas;
    Anexo<Percepcion> percepciones;
    Anexo<Item> items;
    // The three tables must be complete in their files before the vouchers are walked. A failure
    // in one leaves the statements that follow it unasked.
    if (!tasas.Lleno(porComprobante("CTACLITASAS",
                                    "TASA, ALICUOTA, GRAVADOML, NOGRAVADOML, IVAML, IVANOIML",
                                    "TASA"),
                     conPeriodo,
                     [](const Recordset &rst) -> Tasa {
                         // The values fill Tasa by position, so they must keep the order of its
                         // members: number, percentage, taxed, untaxed, VAT and VAT of the not
                         // registered.
                         return {rst.Fields(QStringLiteral("TASA")).toInt(),
                                 rst.Fields(QStringLiteral("ALICUOTA")).toDouble(),
                                 redondeo(rst.Fields(QStringLiteral("GRAVADOML")).toDouble()),
                                 redondeo(rst.Fields(QStringLiteral("NOGRAVADOML")).toDouble()),
                                 redondeo(rst.Fields(QStringLiteral("IVAML")).toDouble()),
                                 redondeo(rst.Fields(QStringLiteral("IVANOIML")).toDouble())};
                     }) ||
        !percepciones.Lleno(
            porComprobante("CTACLIPERCEP", "JURISDICCION, IMPORTEML", "JURISDICCION"), conPeriodo,
            [](const Recordset &rst) -> Percepcion {
                return {rst.Texto(QStringLiteral("JURISDICCION")), Importe(rst, "IMPORTEML")};
            }) ||
        !items.Lleno(
            QStringLiteral(
                "SELECT CTACLICOMP.CLIENTE AS VCLIENTE, CTACLICOMP.NROINTERNO AS VINTERNO, "
                "CTACLICOMP.CODIGO AS VCODIGO, ITITEMS.PRESENTA, ITITEMS.UNIDADES, "
                "ITITEMS.GRAVT1ML, ITITEMS.TASA, ITITEMS.NOGRAVT1ML, ITITEMS.BONIFICML, "
                "ITITEMS.DESCARTML, ITITEMS.IVAT1ML, ITITEMS.DESCART, ARTICULO.DESCRIP FROM "
                "CTACLICOMP, ITITEMS, ARTICULO WHERE ITITEMS.FECEMISION=CTACLICOMP.FECEMISION "
                "AND ITITEMS.CODMOV=CTACLICOMP.CODIGO AND ITITEMS.NROCOMP=CTACLICOMP.NROINTERNO "
                "AND ITITEMS.LETRA=CTACLICOMP.LETRA AND ARTICULO.NUMERO=ITITEMS.ARTICULO AND") +
                delPeriodo + orden + QStringLiteral(", ITITEMS.ITEM"),
            conPeriodo, [](const Recordset &rst) -> Item {
                // The description typed on the item is preferred; one that is blank or only spaces
                // gives way to the article's own.
                QString descripcion = rst.Texto(QStringLiteral("DESCART"));
                if (descripcion.trimmed().isEmpty())
                    descripcion = rst.Texto(QStringLiteral("DESCRIP"));
                // Filled by position as well. The discount at the end is the rounded sum of
                // BONIFICML and DESCARTML.
                return {rst.Texto(QStringLiteral("PRESENTA")),
                        rst.Texto(QStringLiteral("TASA")),
                        descripcion,
                        rst.Fields(QStringLiteral("UNIDADES")).toDouble(),
                        Importe(rst, "GRAVT1ML"),
                        Importe(rst, "NOGRAVT1ML"),
                        Importe(rst, "IVAT1ML"),
                        redondeo(Importe(rst, "BONIFICML") + Importe(rst, "DESCARTML"))};
            }))
        return false;
    // Every voucher of the period, its code's row and its customer joined when there are: those
    // that do not go to the VAT book are passed over here, not by the statement, so that every
    // row of the other tables finds its voucher.
    Recordset rst;
    // The row of the voucher code is found by joining 'SI121' and the code into one key. Both
    // joins are left joins, so a voucher without customer or code row is still walked, and alLibro
    // decides on it.
    RutinasBaseDatos::AbroRecordset(
        rst,
        QStringLiteral("SELECT ") + ColumnasVentasDelPeriodo() +
            QStringLiteral(
                ", CTACLICOMP.CAI, CTACLICOMP.VTOCAI, CTACLICOMP.SIGNO, CTACLICOMP.IVANOIT1ML, "
                "CTACLICOMP.PERCIVAML, CTACLICOMP.PERCIBML, CTACLICOMP.IMPINTML, "
                "CTACLICOMP.TRANSPORTEML, CTACLICOMP.MONEDAIMP, CTACLICOMP.COTIZACION, "
                "CTACLICOMP.FECANULACION, CTACLICOMP.CONCEPTO, TABLAS.ALFA05, TABLAS.ALFA11, "
                "CLIENTES.NUMERO AS NUMCLI FROM CTACLICOMP LEFT JOIN CLIENTES ON "
                "CLIENTES.NUMERO=CTACLICOMP.NROREALCLI LEFT JOIN TABLAS ON TABLAS.CLAVE=") +
            RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI121'"),
                                           QStringLiteral("CTACLICOMP.CODIGO")) +
            QStringLiteral(" WHERE") + delPeriodo + orden,
        valores, 0, 3, *ConexionGestionData);
    rst.SoloFilaActual();
    for (; !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo()) {
            // Returns true because nothing failed. Cierro has not been called at this point, so
            // the caller must look at `cancelado` before it takes any voucher.
            cancelado = true;
            return true;
        }
        // Every voucher's rows are taken, those of the ones left out too.
        const QString clave = claveDeFila(rst, QStringLiteral("CLIENTE"),
                                          QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"));
        std::optional<Venta> v;
        if (alLibro(rst))
            v = leoVenta(rst);
        // Receives the rows of a voucher that is not reported, only to move the three files past
        // them.
        Venta descartada;
        Venta &destino = v ? *v : descartada;
        // This comes before the voucher is handed over below, as its lists must be complete by
        // then.
        if (!tasas.Tomo(clave, destino.tasas) || !items.Tomo(clave, destino.items) ||
            !percepciones.Tomo(clave, destino.percepciones))
            return false;
        if (v && !ventas.Agrego(std::move(*v)))
            return false;
    }
    return ventas.Cierro();
}

const QString kSinTemporal =
    QStringLiteral("No se pudo escribir o releer un archivo temporal de los comprobantes.");

// The run over the month's vouchers: the open files, their counts and the totals.
class Pasada
{
public:
    Pasada(const std::array<QIODevice *, kArchivos> &archivos, int anio, int mes,
           const QString &titulo, Resultado &resultado, const LineaListado &linea)
        : m_archivos(archivos), m_anio(anio), m_mes(mes), m_titulo(titulo), m_r(resultado),
          m_linea(linea)
    {
    }

    bool Comprobante(Venta &v);
    bool Cierres();

private:
    // Writes one record for a voucher and counts it. The counts end up in the closing records, so
    // records of vouchers must go through here and closing records must not.
    bool escribo(Archivo archivo, const Tabla &tabla, const std::vector<Valor> &valores,
                 const Venta &v)
    {
        QString motivo;
        const std::optional<QByteArray> registro = armo(tabla, valores, &motivo);
        // The message is made only for the record that could not be built.
        if (!Escribo(*m_archivos[archivo], registro,
                     registro ? QString()
                              : QStringLiteral("El comprobante ") + v.letra + u' ' + formateado(v) +
                                    QStringLiteral(": ") + motivo,
                     m_titulo))
            return false;
        // Counted after the write, so a record that failed is not included.
        ++m_r.registros[archivo];
        return true;
    }
    // The voucher's line goes before the message that stops the run on it.
    bool error(const QString &texto)
    {
        listo();
        Paro(texto, m_titulo);
        return false;
    }
    // The voucher's line into the control listing, once; false when the listing was stopped.
    bool listo()
    {
        if (m_pendiente.isEmpty() || !m_linea)
            return true;
        // The line is emptied before the call, so it cannot be listed a second time when error()
        // and the end of Comprobante both come here.
        if (m_linea(std::exchange(m_pendiente, QString())))
            return true;
        // Stopping the listing is a cancellation, not an error: Comprobante returns false in both
        // cases, and Genero tells them apart by this flag.
        m_r.cancelado = true;
        return false;
    }
    static QString formateado(const Venta &v)
    {
        return RutinasDorsel::FormateoNumeroComprobante(v.numero, DatosGenerales.PAIS);
    }
    bool cai(Venta &v, const QString &clase, bool requerido);
    bool detalles(const Venta &v, const QString &funcion, const std::vector<Tasa> &tasas,
                  const std::array<double, 11> &alicuotas, const QString &anulado, bool controlIva);
    bool percepciones(const Venta &v);

    // Indexed by Archivo and not owned: the pointers come from the caller's function that opens
    // the files.
    std::array<QIODevice *, kArchivos> m_archivos;
    int m_anio, m_mes;
    QString m_titulo;
    // A reference to the caller's result, so counts, totals and the cancelled flag are seen
    // outside as soon as they change.
    Resultado &m_r;
    LineaListado m_linea;
    QString m_pendiente;
    // Adds up what the book records carry. It can differ from m_r.totales, which follows the
    // headers: a customer of class "B" has no VAT in the header but does in the book.
    Importes m_libro;
    // The tax-category and presentation rows, each read once a run.
    QHash<QString, QString> m_impuestos, m_unidades;
    Recordset m_autorizaciones;
    bool m_autorizacionesLeidas = false;
};

// Leaves v.cai with fourteen digits and v.vencimientoCai with eight, zeros where there is none.
// There are three sources: the voucher's own code, none at all, or the range found in the
// authorisation rows. False means the run must stop, with the message already given.
bool Pasada::cai(Venta &v, const QString &clase, bool requerido)
{
    QString codigo =
        RutinasGenerales::DejoSoloDigitos(v.cai, QString()).right(14).rightJustified(14, u'0');
    QString vencimiento = v.vencimiento.isValid() && codigo != Ceros(14)
                              ? v.vencimiento.toString(QStringLiteral("dd/MM/yyyy"))
                              : QStringLiteral("00/00/0000");
    const QString fecha = v.clave.left(8);
    if (v.fiscal == QLatin1String("C")) {
        // A controller's voucher asks for no code but invoices and notes of types 01 to 03 since
        // 2005, which keep their own.
        if (!QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")}.contains(
                v.tipo) ||
            fecha < QLatin1String("20050101")) {
            // The demand is dropped together with the code, or the checks further down would
            // refuse the zeros just put here.
            codigo = Ceros(14);
            vencimiento = QStringLiteral("00/00/0000");
            requerido = false;
        }
    } else if (v.fiscalOriginal != QLatin1String("E")) {
        // An electronic voucher keeps the code it was authorised with; the others take the
        // range of their kind, branch and letter.
        codigo.clear();
        vencimiento.clear();
        // When no code is asked for, both texts stay empty and become zeros at the end.
        if (requerido) {
            // The authorisation rows are read once a run.
            if (!std::exchange(m_autorizacionesLeidas, true))
                RutinasPemrin::AbroFilasTablas(m_autorizaciones, QStringLiteral("CLAVE,FUNCION"),
                                               QStringLiteral("SI271"));
            RutinasDorsel::BuscoCAIEnLista(clase, v.numero, v.letra, codigo, vencimiento,
                                           m_autorizaciones);
        }
    }
    const QString descripcion = clase + u' ' + v.letra + u' ' + formateado(v) + QLatin1Char('.');
    // Must be tested before the padding that follows, which turns an empty code into fourteen
    // zeros. An own code that was missing is already zeros here and is not caught by this test,
    // but by the comparison of dates below.
    if (codigo.trimmed().isEmpty() && requerido)
        return error(QStringLiteral("CAI inexistente para el comprobante ") + descripcion);
    codigo =
        RutinasGenerales::DejoSoloDigitos(codigo, QString()).right(14).rightJustified(14, u'0');
    // A code of zeros has no due date, whatever was found for it.
    if (codigo == Ceros(14))
        vencimiento = QStringLiteral("00/00/0000");
    // Three outcomes: an empty text stays empty, a real date becomes yyyyMMdd, and one that cannot
    // be read, "00/00/0000" included, becomes eight zeros.
    const QDate dia = diaDeTexto(vencimiento.trimmed());
    v.vencimientoCai = vencimiento.trimmed().isEmpty() ? QString()
                       : dia.isValid()                 ? diaEnNumeros(dia)
                                                       : Ceros(8);
    v.cai = codigo;
    if (requerido) {
        if (v.vencimientoCai.isEmpty())
            return error(QStringLiteral("Vencimiento del CAI inexistente para el comprobante ") +
                         descripcion);
        // Both are yyyyMMdd, so comparing texts compares days. A code due on the voucher's own day
        // is accepted: "20240531" is not less than "20240531". Eight zeros are less than any date
        // and are refused unless the voucher is cancelled.
        if (v.vencimientoCai < fecha && !v.anulacion.isValid())
            return error(QStringLiteral("CAI Vencido para el comprobante ") + descripcion);
    }
    if (v.vencimientoCai.isEmpty())
        v.vencimientoCai = Ceros(8);
    return true;
}

// Writes one voucher's records in a fixed order: header, book, details and perceptions, with its
// listing line last. Values are corrected in `v` itself before the header goes out, so the later
// records see the same figures.
bool Pasada::Comprobante(Venta &v)
{
    const QString funcion = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + v.codigo);
    const QString clase = Mid(funcion, 16, 2);
    const Controles controles = QueControles(v.tipo);
    // The types that subtract from the totals, to be set against the sign of the system's own
    // code.
    static const QStringList kCreditos = {"03", "08", "13", "21", "38",
                                          "53", "85", "90", "93", "95"};
    // The two sides are equal when they contradict each other: a positive sign with a type that
    // subtracts, or a negative one with a type that adds. Sign 0, a cancelled voucher, is not
    // tested.
    if (v.signo != 0 && (v.signo > 0) == kCreditos.contains(v.tipo))
        return error(QStringLiteral("Inconsistencia entre el código de movimiento del sistema [") +
                     v.codigo + QStringLiteral("] y el código de comprobante de la AFIP [") +
                     v.tipo + QStringLiteral("], el código de movimiento del sistema deberia ") +
                     (v.signo > 0 ? QStringLiteral("Restar.") : QStringLiteral("Sumar.")));
    // Only prepared here. It is sent when the voucher is finished or by error(), so the listing
    // shows the voucher on which the run stopped before the message appears.
    if (m_linea)
        m_pendiente = LineaControl(v.emision, v.tipo, Mid(funcion, 1, 15), v.numero, v.letra, true,
                                   v.clienteReal, v.nombre);
    // Customers share few tax categories, so the row is asked for once and kept for the rest of
    // the run.
    auto leido = m_impuestos.find(v.impuesto);
    if (leido == m_impuestos.end())
        leido = m_impuestos.insert(
            v.impuesto, RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI021C") + v.impuesto));
    if (leido->isEmpty())
        return error(QStringLiteral("Código de impuestos ") + v.impuesto +
                     QStringLiteral(" del cliente ") + v.clienteReal +
                     QStringLiteral(" Inexistente."));
    const QString responsable = Mid(*leido, 16, 2).trimmed();
    const QString claseLetra = Mid(*leido, 19, 1);
    if (responsable.isEmpty())
        return error(QStringLiteral(
                         "Tipo de Responsable ante la AFIP erróneo para el código de impuestos ") +
                     v.impuesto + QLatin1Char('.'));
    if (!cai(v, clase, controles.cai))
        return false;

    Importes &i = v.importes;
    // A voucher of a single sheet has nothing carried over from an earlier one.
    if (v.hojas.rightJustified(3, u'0') == QLatin1String("001"))
        v.transporte = 0;
    // Under 1000 the buyer's name is replaced by the general one, in the header and also in the
    // book, where a global sale has its own. At exactly 1000 the name stays.
    if (responsable == QLatin1String("05") && i.total < 1000)
        v.nombre = QStringLiteral("CONSUMIDOR FINAL");
    // The peso has a rate of 1 whatever the voucher says. For the dollar the stored rate is used,
    // and the day's rate only when that one is zero; with neither the run stops.
    if (v.moneda == QLatin1String("PES")) {
        v.cotizacion = 1;
    } else if (v.cotizacion == 0) {
        double segunda = 0;
        QString cotizaciones;
        RutinasSarvel::BuscoCotizacionFecha(v.clave.left(8), v.cotizacion, segunda, cotizaciones);
        if (v.cotizacion == 0)
            return error(QStringLiteral("La cotización no puede ser Cero."));
    }
    // The VAT is kept twice: the header and the month's totals take 0 for class "B", while the
    // book and the sharing out between rates need the real amount.
    const double ivaComprobante = i.iva;
    const double ivaCabecera = claseLetra == QLatin1String("B") ? 0 : i.iva;
    // Later tests overrule earlier ones: an untaxed sale starts as "E", class C makes it "N", and
    // a letter Z or E on the voucher makes it "Z" or "X". This has to come before the untaxed
    // amount is moved to exempt below, which clears the amount tested here.
    QString operacion = QStringLiteral(" ");
    if (ivaCabecera == 0 && i.noGravado != 0) {
        operacion = QStringLiteral("E");
        if (claseLetra == QLatin1String("C"))
            operacion = QStringLiteral("N");
        if (v.letra == QLatin1String("Z"))
            operacion = QStringLiteral("Z");
        if (v.letra == QLatin1String("E"))
            operacion = QStringLiteral("X");
    }
    const bool importacion = v.letra == QLatin1String("E") || v.letra == QLatin1String("Z");
    // For letters other than E and Z the untaxed amount is reported as exempt. The book lines make
    // the same choice for each rate, so header and book agree.
    if (!importacion) {
        i.exento = i.noGravado;
        i.noGravado = 0;
    }
    double noCategorizado = 0;
    // For category 07 the VAT perception is reported as VAT of the not registered. The amount is
    // remembered in noCategorizado, to be shared out between the rates.
    if (responsable == QLatin1String("07")) {
        i.ivaNoInscripto = redondeo(i.ivaNoInscripto + i.percepcionIva);
        noCategorizado = i.percepcionIva;
        i.percepcionIva = 0;
    }
    const std::vector<Tasa> &tasas = v.tasas;
    // The count of rates is one character of the header and book records.
    if (tasas.size() > 9)
        return error(QStringLiteral("El comprobante ") + v.letra + u' ' +
                     RutinasDorsel::FormateoNumeroCorto(v.numero, DatosGenerales.PAIS) +
                     QStringLiteral(" tiene más de 9 alícuotas."));
    // A voucher without rates still says 1, matching the single book record it gets.
    const QString alicuotas = QString::number(std::max<std::size_t>(tasas.size(), 1));
    const QString anulado = v.anulacion.isValid() ? QStringLiteral("A") : QString();
    const QString anulacion = v.anulacion.isValid() ? diaEnNumeros(v.anulacion) : Ceros(8);
    const QString puesto = v.numero.left(4);
    const QString numero = v.numero.right(8);

    // The closing values of the header and the book records.
    const std::vector<Valor> cola = {responsable, v.moneda, v.cotizacion,     alicuotas,
                                     operacion,   v.cai,    v.vencimientoCai, anulacion};
    if (!escribo(Cabecera, TablaCabecera(),
                 con({{},
                      v.emision,
                      v.tipo,
                      v.fiscal,
                      puesto,
                      v.hasta,
                      numero,
                      qint64(v.hojas.toLongLong()),
                      v.documento,
                      DigitosCuit(v.cuit),
                      v.nombre,
                      i.total,
                      i.noGravado,
                      i.gravado,
                      ivaCabecera,
                      i.ivaNoInscripto,
                      i.exento,
                      i.percepcionIva,
                      i.percepcionProvincial,
                      i.percepcionMunicipal,
                      i.impuestosInternos,
                      v.transporte},
                     cola),
                 v))
        return false;

    // A daily global sale goes into the book under no buyer, as the range of its vouchers.
    const bool global = Mid(funcion, 40, 1) == QLatin1String("S");
    // For a global sale the buyer's document, number and name are replaced in the book alone; the
    // header keeps the customer's.
    const QString documentoLibro = global ? QStringLiteral("99") : v.documento;
    const qint64 cuitLibro = global ? 0 : DigitosCuit(v.cuit);
    const QString nombreLibro = global ? QStringLiteral("VENTA GLOBAL DIARIA") : v.nombre;
    const QString hastaLibro = global ? v.hasta : numero;
    // The book record ends with a blank observation.
    const std::vector<Valor> colaLibro = con(cola, std::vector<Valor>(1));
    // Writes one book record and adds five of its amounts to m_libro. The total, the perceptions
    // and the internal taxes are not added, as Cierres takes them from the header totals.
    const auto libro = [&](const Importes &l, double alicuota) {
        if (!escribo(Ventas, TablaVentas(),
                     con({{},
                          v.emision,
                          v.tipo,
                          v.fiscal,
                          puesto,
                          Ceros(12) + numero,
                          Ceros(12) + hastaLibro,
                          documentoLibro,
                          cuitLibro,
                          nombreLibro,
                          l.total,
                          l.noGravado,
                          l.gravado,
                          alicuota,
                          l.iva,
                          l.ivaNoInscripto,
                          l.exento,
                          l.percepcionIva,
                          l.percepcionProvincial,
                          l.percepcionMunicipal,
                          l.impuestosInternos},
                         colaLibro),
                     v))
            return false;
        sumo(m_libro.noGravado, l.noGravado, v.signo);
        sumo(m_libro.gravado, l.gravado, v.signo);
        sumo(m_libro.iva, l.iva, v.signo);
        sumo(m_libro.ivaNoInscripto, l.ivaNoInscripto, v.signo);
        sumo(m_libro.exento, l.exento, v.signo);
        return true;
    };
    // The percentage of each rate number from 0 to 10, for detalles to find an item's rate by its
    // number. Numbers the voucher does not have stay at 0.
    std::array<double, 11> porTasa{};
    if (tasas.empty()) {
        // Without rates the book gets one record with the voucher's own amounts and rate 0. The
        // VAT is the real one and not the header's.
        Importes l = i;
        l.iva = ivaComprobante;
        if (!libro(l, 0))
            return false;
    }
    for (std::size_t k = 0; k < tasas.size(); ++k) {
        const Tasa &t = tasas[k];
        // A number outside the table is left out of it, but its book record is still written with
        // the rate's own percentage.
        if (t.numero >= 0 && t.numero < int(porTasa.size()))
            porTasa[std::size_t(t.numero)] = t.alicuota;
        const bool ultima = k + 1 == tasas.size();
        Importes l;
        l.gravado = t.gravado;
        l.noGravado = importacion ? t.noGravado : 0;
        l.exento = importacion ? 0 : t.noGravado;
        l.iva = t.iva;
        l.ivaNoInscripto = t.ivaNoInscripto;
        // Shares the perception by each rate's part of the VAT: with 30 to share and a VAT of 210,
        // a rate with 105 gets 105 / 210 * 30 = 15. The test for zero keeps the division possible;
        // without VAT the rate's own amount stays.
        if (responsable == QLatin1String("07") && redondeo(ivaComprobante) != 0)
            l.ivaNoInscripto = redondeo(t.iva / ivaComprobante * noCategorizado);
        // The total, the perceptions and the internal taxes belong to the whole voucher, so they
        // go on its last record alone. On every record they would be counted once for each rate.
        if (ultima) {
            l.total = i.total;
            l.percepcionIva = i.percepcionIva;
            l.percepcionProvincial = i.percepcionProvincial;
            l.percepcionMunicipal = i.percepcionMunicipal;
            l.impuestosInternos = i.impuestosInternos;
        }
        if (!libro(l, t.alicuota))
            return false;
    }
    sumo(m_r.totales.total, i.total, v.signo);
    sumo(m_r.totales.noGravado, i.noGravado, v.signo);
    sumo(m_r.totales.gravado, i.gravado, v.signo);
    // The header's VAT and not the real one, because these totals close the header file and must
    // match its records.
    sumo(m_r.totales.iva, ivaCabecera, v.signo);
    sumo(m_r.totales.ivaNoInscripto, i.ivaNoInscripto, v.signo);
    sumo(m_r.totales.exento, i.exento, v.signo);
    sumo(m_r.totales.percepcionIva, i.percepcionIva, v.signo);
    sumo(m_r.totales.percepcionProvincial, i.percepcionProvincial, v.signo);
    sumo(m_r.totales.percepcionMunicipal, i.percepcionMunicipal, v.signo);
    sumo(m_r.totales.impuestosInternos, i.impuestosInternos, v.signo);
    // The && keeps the order and stops at the first failure. listo() comes last, so a voucher
    // without errors is listed once its records are written.
    return detalles(v, funcion, tasas, porTasa, anulado, controles.iva) && percepciones(v) &&
           listo();
}

bool Pasada::detalles(const Venta &v, const QString &funcion, const std::vector<Tasa> &tasas,
                      const std::array<double, 11> &alicuotas, const QString &anulado,
                      bool controlIva)
{
    const auto alicuotaErronea = [&] {
        return error(QStringLiteral("La alicuota no corresponde al impuesto liquidado para el "
                                    "cliente ") +
                     v.cliente + QStringLiteral(" comprobante interno ") +
                     RutinasDorsel::FormateoNumeroComprobante(v.interno, DatosGenerales.PAIS) +
                     QLatin1Char('.'));
    };
    const auto detalle = [&](double cantidad, const QString &unidad, double precio,
                             double descuento, double subtotal, double alicuota,
                             const QString &marca, const QString &descripcion) {
        return escribo(Detalle, TablaDetalle(),
                       {v.tipo,
                        v.fiscal,
                        v.emision,
                        v.numero.left(4),
                        v.hasta,
                        v.numero.right(8),
                        cantidad,
                        unidad,
                        precio,
                        descuento,
                        {},
                        subtotal,
                        alicuota,
                        marca,
                        anulado,
                        descripcion},
                       v);
    };
    // The voucher code says whether there are items. With this position blank, the details come
    // from the rates, one record each with the voucher's concept as description; otherwise they
    // come from the items.
    if (Mid(funcion, 22, 1).trimmed().isEmpty()) {
        QString descripcion = v.concepto;
        if (v.anulacion.isValid())
            descripcion += QStringLiteral(" FECHA DE ANULACION ") +
                           v.anulacion.toString(QStringLiteral("dd/MM/yyyy"));
        for (const Tasa &t : tasas) {
            // VAT charged under a rate of zero is refused, but only for the types that
            // QueControles marks for this check.
            if (t.alicuota == 0 && t.iva != 0 && controlIva)
                return alicuotaErronea();
            QString marca = t.alicuota != 0 ? QStringLiteral("G") : QStringLiteral("E");
            const double precio = redondeo(t.gravado + t.noGravado);
            double cantidad = 1;
            // A rate without amounts gets quantity 0, and in a cancelled voucher its taxed or
            // exempt mark is blank as well.
            if (precio == 0) {
                cantidad = 0;
                if (v.anulacion.isValid())
                    marca.clear();
            }
            if (!detalle(cantidad, QStringLiteral("98"), precio, 0.0, precio, t.alicuota, marca,
                         descripcion))
                return false;
        }
        return true;
    }
    const RutinasGenerales::DecimalesEmpresa decimales = RutinasGenerales::DecimalesDeLaEmpresa();
    for (const Item &it : v.items) {
        double cantidad = RutinasDorsel::RedondeoCantidades(it.unidades, decimales);
        double gravado = it.gravado;
        double noGravado = it.noGravado;
        double iva = it.iva;
        double descuento = it.descuento;
        double precio = 0;
        // The rounded quantity is tested, as it is the divisor below. Clearing the amounts gives a
        // subtotal of 0, and the check on the VAT then lets the item through.
        if (cantidad == 0) {
            descuento = gravado = noGravado = iva = 0;
        } else {
            // The discount is added back to get the price before it: 90 net with 10 off for 4
            // units gives 100 / 4 = 25.
            precio = RutinasDorsel::RedondeoPrecios((gravado + noGravado + descuento) / cantidad,
                                                    decimales);
        }
        // Worked out from the rounded price, so the record agrees with itself: 25 * 4 - 10 = 90.
        // When the price was rounded, the result may differ by cents from the item's stored
        // amount.
        double subtotal = redondeo(precio * cantidad - descuento);
        const QString &presentacion = it.presentacion;
        // The same presentation comes back on many items, so its row is read once a run. Error
        // messages name the presentation, not the item.
        auto unidad = m_unidades.find(presentacion);
        if (unidad == m_unidades.end())
            unidad = m_unidades.insert(presentacion, RutinasPemrin::LeoFuncionTablas(
                                                         QStringLiteral("SI011") + presentacion));
        if (unidad->isEmpty())
            return error(QStringLiteral("Código de presentación ") + presentacion +
                         QStringLiteral(" Inexistente."));
        QString medida = Mid(*unidad, 35, 2).trimmed();
        if (medida.size() != 2)
            return error(QStringLiteral("Código de presentación según la AFIP ") + presentacion +
                         QStringLiteral(" Erróneo."));
        const int numeroTasa = it.tasa.toInt();
        // An item whose rate number is outside the table, or not among the voucher's rates, gets 0
        // and is marked exempt, unless it carries VAT and the check below stops the run.
        const double alicuota = numeroTasa >= 0 && numeroTasa < int(alicuotas.size())
                                    ? alicuotas[std::size_t(numeroTasa)]
                                    : 0.0;
        if (alicuota == 0 && iva != 0 && controlIva)
            return alicuotaErronea();
        // Items that come to nothing are skipped, except those measured in unit "98", which are
        // written even at zero.
        if (subtotal == 0 && medida != QLatin1String("98"))
            continue;
        // A negative item is written with unit "99" and its figures without sign: one unit at -50
        // goes out as quantity 1, price 50 and subtotal 50.
        if (subtotal < 0) {
            medida = QStringLiteral("99");
            cantidad = std::abs(cantidad);
            precio = std::abs(precio);
            descuento = std::abs(descuento);
            subtotal = std::abs(subtotal);
        }
        if (!detalle(cantidad, medida, precio, descuento, subtotal, alicuota,
                     alicuota != 0 ? QStringLiteral("G") : QStringLiteral("E"), it.descripcion))
            return false;
    }
    return true;
}

bool Pasada::percepciones(const Venta &v)
{
    for (const Percepcion &p : v.percepciones) {
        const double importe = p.importe;
        // Skipped before the province is looked up, so a wrong province code on a row without
        // amount does not stop the run.
        if (importe == 0)
            continue;
        const QString &jurisdiccion = p.jurisdiccion;
        if (RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI031") + jurisdiccion.trimmed())
                .isEmpty())
            return error(QStringLiteral("Código de provincia ") + jurisdiccion +
                         QStringLiteral(" Inexistente."));
        // Filled by the translation and not used here; only the returned code goes into the
        // record.
        QString anexo, nombre;
        const QString afip =
            RutinasDorsel::TraduzcoCodigoProvincia(jurisdiccion, anexo, nombre, QStringLiteral("A"))
                .right(2);
        // Shorter codes would leave the two-character field part blank, so the run stops instead.
        if (afip.trimmed().size() != 2)
            return error(QStringLiteral("Código de provincia según la AFIP ") + jurisdiccion +
                         QStringLiteral(" Erróneo."));
        if (!escribo(Percepciones, TablaPercepcion(),
                     {v.emision, v.tipo, v.numero, afip, importe, {}, {}}, v))
            return false;
    }
    return true;
}

// Writes the closing records of the header and book files. It calls Escribo directly, so these
// records are not counted in the figures they report.
bool Pasada::Cierres()
{
    QString motivo;
    const QDate periodo(m_anio, m_mes, 1);
    const qint64 cuit = DigitosCuit(DatosGenerales.CuitNumero);
    const Importes &c = m_r.totales;
    if (!Escribo(*m_archivos[Cabecera],
                 armo(TablaCierreCabecera(),
                      {{},
                       periodo,
                       {},
                       qint64(m_r.registros[Cabecera]),
                       {},
                       cuit,
                       {},
                       c.total,
                       c.noGravado,
                       c.gravado,
                       c.iva,
                       c.ivaNoInscripto,
                       c.exento,
                       c.percepcionIva,
                       c.percepcionProvincial,
                       c.percepcionMunicipal,
                       c.impuestosInternos,
                       {}},
                      &motivo),
                 motivo, m_titulo))
        return false;
    // The book's closing mixes two sources: the total, the perceptions and the internal taxes come
    // from the header totals, the other five amounts from the book's own lines.
    const Importes &l = m_libro;
    return Escribo(*m_archivos[Ventas],
                   armo(TablaCierreVentas(),
                        {{},
                         periodo,
                         {},
                         qint64(m_r.registros[Ventas]),
                         {},
                         cuit,
                         {},
                         c.total,
                         l.noGravado,
                         l.gravado,
                         {},
                         l.iva,
                         l.ivaNoInscripto,
                         l.exento,
                         c.percepcionIva,
                         c.percepcionProvincial,
                         c.percepcionMunicipal,
                         c.impuestosInternos,
                         {}},
                        &motivo),
                   motivo, m_titulo);
}

// A month without vouchers: one record of each of the first three files, and their closings.
bool sinMovimiento(const std::array<QIODevice *, kArchivos> &archivos, int anio, int mes,
                   const QString &titulo, Resultado &resultado)
{
    // The records of an empty month are dated on its last day, while the closing ones take the
    // first, of which only year and month are written.
    const QDate ultimo(anio, mes, RutinasGenerales::DiasDelMes(qint16(anio), qint16(mes)));
    const QString leyenda = QStringLiteral("No hubo movimiento en el período");
    const qint64 cuit = DigitosCuit(DatosGenerales.CuitNumero);
    const QString uno = QStringLiteral("00000001");
    // Eleven opening values here, eleven amounts and eight closing values below make the thirty of
    // the header record. The lists are written out apart from those in Pasada and must follow the
    // same layouts.
    std::vector<Valor> cabecera = {{},
                                   ultimo,
                                   QStringLiteral("92"),
                                   QString(),
                                   QStringLiteral("0000"),
                                   uno,
                                   uno,
                                   qint64(0),
                                   QStringLiteral("00"),
                                   qint64(0),
                                   QString()};
    for (int n = 0; n < 11; ++n)
        cabecera.push_back(0.0);
    for (const Valor &f : std::initializer_list<Valor>{
             QStringLiteral("05"), QStringLiteral("PES"), 1.0, QStringLiteral("1"),
             QStringLiteral("E"), Ceros(14), Ceros(8), Ceros(8)})
        cabecera.push_back(f);
    std::vector<Valor> cierre = {{}, QDate(anio, mes, 1), {}, qint64(1), {}, cuit, {}};
    for (int n = 0; n < 10; ++n)
        cierre.push_back(0.0);
    cierre.push_back({});
    std::vector<Valor> ventas = {{},
                                 ultimo,
                                 QStringLiteral("92"),
                                 QString(),
                                 QStringLiteral("0000"),
                                 Ceros(20),
                                 Ceros(20),
                                 QStringLiteral("98"),
                                 qint64(0),
                                 QString(),
                                 0.0,
                                 0.0,
                                 0.0,
                                 21.0};
    // Fourteen values above, the rate among them, and the seven amounts after it; the nine that
    // follow are the closing fields and the observation.
    for (int n = 0; n < 7; ++n)
        ventas.push_back(0.0);
    for (const Valor &f : std::initializer_list<Valor>{
             QStringLiteral("01"), QStringLiteral("PES"), 1.0, QStringLiteral("1"), QString(),
             Ceros(14), ultimo.toString(QStringLiteral("yyyyMMdd")), QString(), leyenda})
        ventas.push_back(f);
    std::vector<Valor> cierreVentas = {{}, QDate(anio, mes, 1), {}, qint64(1), {}, cuit, {}};
    for (int n = 0; n < 3; ++n)
        cierreVentas.push_back(0.0);
    cierreVentas.push_back({});
    for (int n = 0; n < 7; ++n)
        cierreVentas.push_back(0.0);
    cierreVentas.push_back({});
    QString motivo;
    // Does not count what it writes; the counts are set at the end, one for each file, without the
    // closing records.
    const auto escribo = [&](Archivo a, const Tabla &t, const std::vector<Valor> &valores) {
        return Escribo(*archivos[a], armo(t, valores, &motivo), motivo, titulo);
    };
    // The || chain fixes the order within each file: a closing record goes after the only record
    // it closes, and the first failure ends the run.
    if (!escribo(Cabecera, TablaCabecera(), cabecera) ||
        !escribo(Cabecera, TablaCierreCabecera(), cierre) ||
        !escribo(Detalle, TablaDetalle(),
                 {QStringLiteral("92"),
                  QString(),
                  ultimo,
                  QStringLiteral("0000"),
                  uno,
                  uno,
                  0.0,
                  QStringLiteral("98"),
                  0.0,
                  0.0,
                  {},
                  0.0,
                  0.0,
                  QStringLiteral("E"),
                  QString(),
                  leyenda}) ||
        !escribo(Ventas, TablaVentas(), ventas) ||
        !escribo(Ventas, TablaCierreVentas(), cierreVentas))
        return false;
    resultado.registros[Cabecera] = resultado.registros[Detalle] = resultado.registros[Ventas] = 1;
    return true;
}

} // namespace

const Tabla &TablaCabecera()
{
    return unaVez<tablaCabecera>();
}

const Tabla &TablaCierreCabecera()
{
    return unaVez<tablaCierreCabecera>();
}

const Tabla &TablaDetalle()
{
    return unaVez<tablaDetalle>();
}

const Tabla &TablaVentas()
{
    return unaVez<tablaVentas>();
}

const Tabla &TablaCierreVentas()
{
    return unaVez<tablaCierreVentas>();
}

const Tabla &TablaPercepcion()
{
    return unaVez<tablaPercepcion>();
}

Controles QueControles(const QString &tipo)
{
    // The slash ends each code in the lists, so the type is looked for as a whole. It must have
    // two characters, since "1/" is also found inside "01/". Type 03 is in the first list alone
    // and 34 in the second alone.
    const QString t = tipo + u'/';
    return {QStringLiteral("01/02/03/04/05/06/07/08/09/10/19/20/21/92/93/94/95/").contains(t),
            QStringLiteral("01/02/04/05/06/07/08/09/10/19/20/21/34/35/36/37/38/39/40/81/82/83/")
                .contains(t)};
}

bool Genero(const std::function<QIODevice *(Archivo)> &abro, int anio, int mes,
            const QString &sucursal, const QString &titulo, const std::function<bool()> &cancelo,
            Resultado &resultado, const LineaListado &linea, const Avance &avance)
{
    // Starts from nothing, so a result used in an earlier run brings no counts, totals or
    // cancelled flag into this one.
    resultado = Resultado();
    const QDate desde(anio, mes, 1);
    VentasEnOrden ventas;
    // The last day is reached by going one month on and one day back: 1 February 2024 gives 1
    // March and then 29 February.
    if (!leoVentas(desde, desde.addMonths(1).addDays(-1), sucursal, cancelo, resultado.cancelado,
                   ventas)) {
        Paro(kSinTemporal, titulo);
        return false;
    }
    // A cancelled run returns true, so the caller must read `cancelado` to know that the files are
    // not complete. Here none has been opened yet.
    if (resultado.cancelado)
        return true;
    std::array<QIODevice *, kArchivos> archivos{};
    // An empty month opens just the files that come before Percepciones, the ones sinMovimiento
    // writes to. The other pointers stay null and must not be used.
    const int abiertos = ventas.Vacio() ? Percepciones : kArchivos;
    for (int a = 0; a < abiertos; ++a)
        if (!(archivos[std::size_t(a)] = abro(Archivo(a))))
            return false;
    if (ventas.Vacio())
        return sinMovimiento(archivos, anio, mes, titulo, resultado);
    // The voucher codes' and provinces' rows are asked of the database once a run.
    const RutinasPemrin::FilasTablasRetenidas retenidas(
        {QStringLiteral("SI121"), QStringLiteral("SI031")});
    Pasada pasada(archivos, anio, mes, titulo, resultado, linea);
    int hechos = 0;
    // The same voucher is used again on every turn; Tomo replaces the whole of it, so nothing is
    // left over from the one before.
    Venta v;
    bool fallo = false;
    while (ventas.Tomo(v, fallo)) {
        // Leaves the files as they stand, with no closing records.
        if (cancelo && cancelo()) {
            resultado.cancelado = true;
            return true;
        }
        // False comes both from an error and from a listing that was stopped. Only the second sets
        // `cancelado`, so this gives false for an error and true for a cancellation.
        if (!pasada.Comprobante(v))
            return resultado.cancelado;
        if (avance)
            avance(++hechos, ventas.Cantidad());
    }
    // The loop ends in the same way with no vouchers left and with a file that could not be read.
    // This must be tested before the closings, or a cut month would be closed as if complete.
    if (fallo) {
        Paro(kSinTemporal, titulo);
        return false;
    }
    if (!pasada.Cierres())
        return false;
    QStringList lineas = {
        QStringLiteral("Observaciones campo 16 del archivo de detalles de facturas emitidas"),
        QString(),
        QStringLiteral("Campo 16"),
        QStringLiteral("Posicion desde 1"),
        QStringLiteral("Posicion hasta 75"),
        QStringLiteral("Tamaño 75 caracteres"),
        QStringLiteral("Tipo de dato 3 (alfanumerico)"),
        QStringLiteral("Descripcion del articulo o servicio prestado")};
    // The extra lines go with the same condition under which leoVenta moves the internal taxes to
    // municipal perceptions, so both tests must change together.
    if (DatosGenerales.NMOD.trimmed() == QLatin1String("KAWU"))
        lineas << QString()
               << QStringLiteral("Observaciones campo 20 Importe de Percepciones de Impuestos "
                                 "Municipales")
               << QString()
               << QStringLiteral("En este campo es informado del importe facturado "
                                 "correspondiente al Fondo")
               << QStringLiteral("Fiduciario para Consumo Residencial del Gas");
    for (const QString &l : lineas) {
        // Latin-1 gives one byte for each character, accents included, and the line is ended in
        // CRLF like the records.
        const QByteArray linea = l.toLatin1() + "\r\n";
        if (archivos[Observaciones]->write(linea) != linea.size())
            return false;
        ++resultado.registros[Observaciones];
    }
    return true;
}

} // namespace VentasRG1361
