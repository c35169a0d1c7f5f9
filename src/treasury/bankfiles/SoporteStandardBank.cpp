/*
 * Turns supplier payments into the bank's old and new fixed-width records and runs them through
 * the shared SoporteBancos loop. For a payment, Linea builds two records, one for an old list and
 * one for a per-kind file, and returns the line that the listing prints. The records gather in
 * memory, indexed by the Archivo enum, and Completo writes them out at the end. The record tables
 * and the value vectors of Linea match by position: a field added, dropped or moved in a table
 * needs the same change in the vector, with an empty value where the table has a constant.
 */
#include "SoporteStandardBank.h"

#include "ArchivosDeSalida.h"
#include "DatosGenerales.h"
#include "Recordset.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesTextos.h"
#include "RutinasImpresionImportes.h"
#include "RutinasSarvelTiposComprobante.h"
#include "RutinasSoporte.h"

#include <QIODevice>

#include <array>
#include <cmath>

namespace SoporteStandardBank {

namespace RF = RegistroFijo;
using SoporteBancos::Resultado;

namespace {

// What both old records end with, from position 98 on.
std::vector<RF::Campo> colaAntigua(std::vector<RF::Campo> campos, bool fechaDiferido)
{
    // These eleven fields run without a gap from 98 to 296: the last starts at 217 and holds 79
    // blanks and a full stop, 80 characters. Position 209 is the one that differs, a date in PPL
    // and plain text in PPT. A width changed here moves the tail of both records, which must still
    // end at the 296 their tables declare.
    for (RF::Campo c :
         {RF::Texto(98, 35), RF::Texto(133, 4), RF::Texto(137, 20), RF::Texto(157, 12),
          RF::Constante(169, QStringLiteral("6")), RF::Texto(170, 11), RF::Texto(181, 2),
          RF::Texto(183, 12), RF::Texto(195, 14),
          fechaDiferido ? RF::Fecha(209, 8, QStringLiteral("yyyyMMdd")) : RF::Texto(209, 8),
          RF::Constante(217, QString(79, u' ') + u'.')})
        campos.push_back(c);
    return campos;
}

} // namespace

// Seventeen fields, six of its own and eleven from the tail. The first four are two pairs of a
// type digit and a 14-digit account, dollars before pesos, in the order that par() fills them in
// Linea.
const RF::Tabla &RegistroPPL()
{
    static const RF::Tabla t{
        296, colaAntigua({RF::Texto(1, 1), RF::Texto(2, 14), RF::Texto(16, 1), RF::Texto(17, 14),
                          RF::Centavos(31, 17), RF::Texto(48, 50)},
                         true)};
    return t;
}

const RF::Tabla &RegistroPPT()
{
    // Fifteen fields. The thirty zeros cover the room of PPL's two account pairs (1 + 14 + 1 +
    // 14), so the amount stays at 31. The CBU takes 22 of the 50 characters that PPL gives the
    // payee, which leaves 28 for the name and lets the common tail start at 98 in both.
    static const RF::Tabla t{296,
                             colaAntigua({RF::Constante(1, QString(30, u'0')), RF::Centavos(31, 17),
                                          RF::Texto(48, 22), RF::Texto(70, 28)},
                                         false)};
    return t;
}

const RF::Tabla &RegistroNuevo(bool cheque)
{
    static const auto armo = [](bool conCola) {
        // Twenty fields; the last one starts at 232 and its 5872 characters reach 6103, the
        // declared length.
        RF::Tabla t{6103,
                    {RF::Constante(1, QStringLiteral("PPV4")),
                     RF::Texto(5, 1),
                     RF::Constante(6, QStringLiteral("ARP")),
                     RF::Centavos(9, 18),
                     RF::Fecha(27, 8, QStringLiteral("yyyyMMdd")),
                     RF::Texto(35, 12),
                     RF::Texto(47, 1),
                     RF::Texto(48, 2),
                     RF::Texto(50, 22),
                     RF::Texto(72, 50),
                     RF::Texto(122, 2),
                     RF::Texto(124, 11),
                     RF::Texto(135, 30),
                     RF::Constante(165, QStringLiteral("00000")),
                     RF::Texto(170, 19),
                     RF::Texto(189, 8),
                     RF::Texto(197, 1),
                     RF::Texto(198, 20),
                     RF::Texto(218, 14),
                     RF::Texto(232, 5872)}};
        if (conCola) {
            // The tail's 73 characters follow position 6103, hence 6176. Length and field change
            // together, and a cheque then needs a twenty-first value, which Linea pushes last.
            t.largo = 6176;
            t.campos.push_back(RF::Texto(6104, 73));
        }
        return t;
    };
    // Both tables are built on the first call and live until the program ends, so the references
    // handed out stay valid.
    static const RF::Tabla transferencia = armo(false), conCheque = armo(true);
    return cheque ? conCheque : transferencia;
}

namespace {

// The files of the run in the order of the summary of kinds: the two old lists, then the four
// per-kind files.
enum Archivo { PPL, PPT, ChequeComun, ChequeDiferido, TransfBancaria, TransfInterbancaria };

// Holds the records of the run until Completo. Its three arrays share the index of the Archivo
// enum, so a new kind of file needs a place in the enum, a name in the constructor, in the same
// order, and larger arrays. It keeps a reference to the run, which must outlive it.
class EscrituraStandard final
{
public:
    EscrituraStandard(SoporteBancos::Corrida &c, const QString &nroLista) : m_c(c)
    {
        // The lists carry the last five characters of the number padded to eight: "123" becomes
        // "00000123" and gives "PPL00123". A number that does not fit in eight is trimmed and cut
        // to its last five.
        const QString lista =
            RutinasSoporte::Ceros(nroLista, 8).value_or(nroLista.trimmed()).right(5);
        m_nombres = {QStringLiteral("PPL") + lista,
                     QStringLiteral("PPT") + lista,
                     kChequeComun,
                     kChequeDiferido,
                     kTransfBancaria,
                     kTransfInterbancaria};
    }

    // Makes both records of a payment and its listing line. It returns nothing as soon as a value
    // or a record does not fit, and the stored data and counts are touched only after both records
    // exist.
    std::optional<QString> Linea(const Recordset &rst)
    {
        const auto texto = [&rst](const char *campo) {
            return rst.Texto(QLatin1String(campo)).trimmed();
        };
        // Pads with zeros on the left; a value longer than its width is reported through NoCabe
        // with the row, and the caller gives the payment up.
        const auto cero = [this, &rst](const QString &valor, int ancho) -> std::optional<QString> {
            std::optional<QString> t = RutinasSoporte::Ceros(valor, ancho);
            if (!t)
                m_c.NoCabe(&rst, false,
                           QStringLiteral("\"") + valor.trimmed() +
                               QStringLiteral("\" tiene más de ") + QString::number(ancho) +
                               QStringLiteral(" caracteres."));
            return t;
        };
        const QString pais = DatosGenerales.PAIS;
        const QString cuentaP = texto("CUENTAP");
        // The first character is kept apart because it can be the letter D or P that tells a
        // dollar or peso account; the digits filter runs on the rest alone. An empty account
        // leaves a null letter, which matches neither.
        const QString a = cuentaP.left(1) + RutinasGenerales::DejoSoloDigitos(cuentaP.mid(1), pais);
        const QChar primera = a.isEmpty() ? QChar() : a.at(0);
        QString codigo = texto("CTAASOC");
        if (RutinasGenerales::ContieneNoNumericos(codigo))
            codigo = texto("CODOTRSIS");
        // The payee named on the payment goes before the one in the supplier's record.
        QString beneficiario = texto("ORDENCHEQF");
        if (beneficiario.isEmpty())
            beneficiario = texto("ORDENCHEQP");
        beneficiario = RutinasImpresion::QuitoAcentos(beneficiario);
        // Four characters of CASA and eight of NUMERO, cut or filled with blanks, give the 12 that
        // both records reserve.
        const QString comprobante =
            rst.Texto(QStringLiteral("CASA")).leftJustified(4, u' ', true) +
            rst.Texto(QStringLiteral("NUMERO")).leftJustified(8, u' ', true);
        QString nombre, cuit;
        SoporteBancos::DatosCtaCte(rst, nombre, cuit);
        const QString documento = RutinasGenerales::DejoSoloDigitos(cuit, pais);
        const QString telefono = RutinasSoporte::PrimerTelefono(texto("TELEFONOS"));
        const QString direccion = RutinasImpresion::QuitoAcentos(texto("DIRECCION"));
        const QString localidad = RutinasImpresion::QuitoAcentos(texto("LOCALIDAD"));
        const QString postal = texto("CODPOSTAL");
        const QString forma = texto("FORMAPAGO");
        // The second code of the request is the deferred one. The test for empty matters: without
        // it a payment with a blank CODCOMP would match a code that was not given.
        const QString codigoDiferido = m_c.pedido().codigos.value(1).trimmed();
        const bool diferido = !codigoDiferido.isEmpty() && texto("CODCOMP") == codigoDiferido;
        const QDate vence = rst.Fields(QStringLiteral("FVTO")).toDate();
        // Rounded to the cent once, so that the two records, the listing and the total work with
        // the same figure.
        const double importe = static_cast<double>(std::llround(
                                   rst.Fields(QStringLiteral("IMPLOCAL")).toDouble() * 100)) /
                               100;
        const bool plun = DatosGenerales.NMOD == QLatin1String("PLUN");

        // All three are worked out before the test, so a payment with several values too long gets
        // a notice for each of them.
        const std::optional<QString> codigo14 = cero(codigo, 14);
        const std::optional<QString> documento11 = cero(documento, 11);
        const std::optional<QString> telefono20 = cero(telefono, 20);
        if (!codigo14 || !documento11 || !telefono20)
            return std::nullopt;
        // Under "PLUN" the old list takes twelve zeros for the telephone, and the document cut or
        // filled to 11 characters plus "000" for the 14-character code. The per-kind record keeps
        // the usual values.
        const QString telefonoViejo = plun ? QString(12, u'0') : telefono;
        const QString codigoViejo =
            plun ? documento.leftJustified(11, u' ', true) + QStringLiteral("000") : *codigo14;

        // The old list. Its two records carry the payee's fields alike, between their own.
        const std::vector<RF::Valor> destinatario{
            beneficiario, direccion, postal, localidad, telefonoViejo, std::monostate(), documento};
        // Puts the seven common values between a record's own, in field order: 5 + 7 + 5 make
        // PPL's seventeen and 3 + 7 + 5 make PPT's fifteen.
        const auto conDestinatario = [&destinatario](std::vector<RF::Valor> antes,
                                                     const std::vector<RF::Valor> &despues) {
            antes.insert(antes.end(), destinatario.begin(), destinatario.end());
            antes.insert(antes.end(), despues.begin(), despues.end());
            return antes;
        };
        std::optional<QByteArray> viejo;
        const bool interbancaria = forma == QLatin1String("AB");
        if (interbancaria) {
            const std::optional<QString> cbu = cero(a, 22);
            if (!cbu)
                return std::nullopt;
            viejo = m_c.Registro(RegistroPPT(),
                                 conDestinatario({std::monostate(), importe, *cbu},
                                                 {QStringLiteral("00"), comprobante, codigoViejo,
                                                  std::monostate(), std::monostate()}),
                                 rst);
        } else {
            // The type digit and number for one currency, zeros when the account is of another.
            // "P2123456789" gives "0" and fourteen zeros for D, and "2" with "00000123456789" for
            // P.
            const auto par = [&](QChar letra) -> std::optional<std::pair<QString, QString>> {
                if (primera != letra)
                    return std::pair{QStringLiteral("0"), QString(14, u'0')};
                const std::optional<QString> numero = cero(a.mid(2), 14);
                if (!numero)
                    return std::nullopt;
                return std::pair{a.mid(1, 1).leftJustified(1, u'0'), *numero};
            };
            const auto dolares = par(u'D'), pesos = par(u'P');
            if (!dolares || !pesos)
                return std::nullopt;
            viejo = m_c.Registro(
                RegistroPPL(),
                conDestinatario(
                    {dolares->first, dolares->second, pesos->first, pesos->second, importe},
                    {forma == QLatin1String("AC") ? QStringLiteral("01") : QStringLiteral("00"),
                     comprobante, codigoViejo, diferido ? vence : QDate(), std::monostate()}),
                rst);
        }
        if (!viejo)
            return std::nullopt;

        // The per-kind file.
        const bool cheque = forma == QLatin1String("CB") || forma == QLatin1String("SB");
        // The four values that depend on the kind of payment, and the file it goes to. A cheque
        // carries no account, so its fields stay blank.
        QString tipo, clase, dos, cuenta;
        Archivo archivo;
        if (cheque) {
            tipo = QStringLiteral("0");
            clase = QStringLiteral(" ");
            dos = QStringLiteral("  ");
            cuenta = QString(22, u' ');
            archivo = diferido ? ChequeDiferido : ChequeComun;
        } else {
            // An account with a D or P in front is split into letter, type digit and number; one
            // without is used whole.
            const bool propia = !interbancaria && (primera == u'D' || primera == u'P');
            tipo = interbancaria ? QStringLiteral("2") : QStringLiteral("1");
            clase = interbancaria ? QStringLiteral("C")
                    : propia      ? QStringLiteral("B")
                                  : QStringLiteral("A");
            // For "P2123456789" this gives "02"; without the letter it takes the eleventh and
            // twelfth characters of the account, blanks if it is shorter.
            dos = interbancaria ? QStringLiteral("00")
                  : propia      ? QString(u'0' + a.mid(1, 1)).leftJustified(2, u'0')
                                : a.mid(10, 2).leftJustified(2, u' ');
            // Letter and type digit are dropped before padding, so "P2123456789" becomes thirteen
            // zeros and "123456789".
            const std::optional<QString> c = cero(propia ? a.mid(2) : a, 22);
            if (!c)
                return std::nullopt;
            cuenta = *c;
            archivo = interbancaria ? TransfInterbancaria : TransfBancaria;
        }
        QString anexo, provincia;
        const QString letra = RutinasDorsel::TraduzcoCodigoProvincia(
            texto("PROVINCIA"), anexo, provincia, QStringLiteral("P"));
        // One value per field of RegistroNuevo, in its order. The date is the due date for a
        // deferred cheque and the request's date for the rest.
        std::vector<RF::Valor> valores{{},
                                       tipo,
                                       {},
                                       importe,
                                       cheque && diferido ? vence : m_c.pedido().fecha,
                                       comprobante,
                                       clase,
                                       dos,
                                       cuenta,
                                       beneficiario,
                                       documento.size() == 11 ? QStringLiteral("06")
                                                              : QStringLiteral("04"),
                                       *documento11,
                                       direccion,
                                       {},
                                       localidad,
                                       postal,
                                       letra,
                                       *telefono20,
                                       *codigo14,
                                       {}};
        if (cheque) {
            const std::optional<QString> sucursal = cero(a.right(4), 4);
            if (!sucursal)
                return std::nullopt;
            // The text fills its field exactly: 43 characters of declaration, 12 of opening tags,
            // 4 of branch and 14 of closing tags make 73. A longer branch or another tag would
            // need a wider table.
            valores.push_back(
                QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PARAM><SUC>") +
                *sucursal + QStringLiteral("</SUC></PARAM>"));
        }
        const std::optional<QByteArray> nuevo = m_c.Registro(RegistroNuevo(cheque), valores, rst);
        if (!nuevo)
            return std::nullopt;
        // From here on nothing can fail, so the old list, the per-kind file, their counts and the
        // total move together.
        m_datos[interbancaria ? PPT : PPL] += *viejo;
        m_datos[archivo] += *nuevo;
        ++m_registros[interbancaria ? PPT : PPL];
        ++m_registros[archivo];
        m_total += importe;

        // "CBU" and its 22 digits fill the 25-character column; a dollar account is shown without
        // its D.
        const QString cuentaListado = interbancaria     ? QStringLiteral("CBU") + cuenta
                                      : primera == u'D' ? a.mid(1)
                                                        : a;
        return cuentaListado.leftJustified(25, u' ', true) + QLatin1Char(' ') +
               RutinasImpresion::FormateoImporte(2, importe, 12) + QLatin1Char(' ') +
               beneficiario.left(25).leftJustified(25) + QLatin1Char(' ') +
               direccion.left(25).leftJustified(25) + QLatin1Char(' ') +
               localidad.left(13).leftJustified(13) + QLatin1Char(' ') +
               (forma == QLatin1String("AC") ? QStringLiteral("01") : QStringLiteral("00")) +
               QLatin1Char(' ') +
               RutinasDorsel::FormateoNumeroComprobante(
                   rst.Texto(QStringLiteral("CASA")) + rst.Texto(QStringLiteral("NUMERO")), pais) +
               QLatin1Char(' ') + texto("CTAASOC");
    }

    // The two old lists always, the per-kind files that received a record.
    bool Completo()
    {
        // Writes the gathered records in enum order. A per-kind file with no record is skipped and
        // not created, while an empty old list still is. A file that cannot be opened or is
        // written short ends the run as failed.
        for (int k = PPL; k <= TransfInterbancaria; ++k) {
            if (k > PPT && m_registros[k] == 0)
                continue;
            QIODevice *archivo = m_c.archivos().Abro(m_c.Ruta(m_nombres[k]));
            if (archivo == nullptr || archivo->write(m_datos[k]) != m_datos[k].size())
                return false;
        }
        return true;
    }

    double Total() const { return m_total; }
    // The two old lists, which stand even when empty.
    QStringList Listas() const { return {m_nombres[PPL], m_nombres[PPT]}; }

private:
    SoporteBancos::Corrida &m_c;
    std::array<QString, 6> m_nombres;
    std::array<QByteArray, 6> m_datos;
    std::array<qint32, 6> m_registros{};
    double m_total = 0;
};

} // namespace

Resultado Genero(SoporteBancos::Pedido pedido, const QString &nroLista, RegistroListado &r,
                 const std::function<bool()> &cancelacionPedida)
{
    // The run takes over the request, so `pedido` is not used after this line. `envio` is declared
    // before `standard`, which refers to its run, and is therefore destroyed after it.
    SoporteBancos::Envio envio(std::move(pedido), {QStringLiteral("SB"), QStringLiteral("AC"),
                                                   QStringLiteral("AB"), QStringLiteral("CB")});
    EscrituraStandard standard(envio.corrida(), nroLista);
    SoporteBancos::ListadoSoporte listado(
        r, QStringLiteral("Contenido del diskette de envio al Banco Boston"), {},
        QStringLiteral("Nro. Cuenta             Monto a Acred. Razon Social              "
                       "Direccion                 Localidad     FP  Comprobante  Proveedor"),
        SoporteBancos::ListadoSoporte::Encabezado::Propio);
    // ORDENCHEQ exists in both tables; the aliases ending in F and P are the names by which Linea
    // tells the payment's payee from the supplier's.
    SoporteBancos::Escritor e = SoporteBancos::EscritorDe(
        standard,
        QStringLiteral("MOVFDOSI.CODCOMP,MOVFDOSI.IMPLOCAL,MOVFDOSI.FVTO,"
                       "MOVFDOSI.ORDENCHEQ AS ORDENCHEQF,PROVEEDO.RAZONSOC,PROVEEDO.DIRECCION,"
                       "PROVEEDO.LOCALIDAD,PROVEEDO.CODPOSTAL,PROVEEDO.PROVINCIA,"
                       "PROVEEDO.FORMAPAGO,PROVEEDO.CUIT,PROVEEDO.TELEFONOS,"
                       "PROVEEDO.CODOTRSIS,PROVEEDO.ORDENCHEQ AS ORDENCHEQP,"
                       "PROVEEDO.CUENTA AS CUENTAP"),
        0);
    // 14 blanks, the 10 characters of the label and an amount of 14 end at column 38, where the
    // amount of a payment line also ends (25 + 1 + 12).
    e.lineaTotal = [](double total) -> QString {
        return QString(14, u' ') + QStringLiteral("Total ...:") +
               RutinasImpresion::FormateoImporte(2, total, 14);
    };
    e.vaciosSinEnvio = standard.Listas();
    return SoporteBancos::Corro(envio.corrida(), listado, e, cancelacionPedida);
}

} // namespace SoporteStandardBank
