/*
 * Builds each printer command as a run of fields in m_datos, sends it through one exchange and
 * splits the answer into a table of strings. The command routines share one order: LimpioCampos,
 * then AgregoCampo for each field in its fixed position, then comando, which is true only when the
 * exchange succeeded and neither status word carries the error bit. EnvioComando does the framing,
 * the waiting and the checks, and moves the sequence number. All of this state lives in the single
 * object behind Modulo, so an answer must be read through Respuesta before the next command clears
 * the table.
 */
#include "FiscalEpson.h"

#include "Dialogos.h"
#include "FormatosFiscales.h"
#include "PuertoFiscal.h"
#include "Sistema.h"

#include <QRandomGenerator>

namespace {

using EnlaceFiscal::FS;

// For text fields: keeps the first n characters and never pads.
QString corto(const QString &v, int n)
{
    return v.left(n);
}

// For numeric fields of fixed width: "25" with 8 gives "00000025", and an empty text gives all
// zeros. A longer text keeps its last n characters, so "12345" with 4 gives "2345".
QString ceros(const QString &v, int n)
{
    return v.rightJustified(n, QLatin1Char('0')).right(n);
}

QString titulo()
{
    const QString nombre = Sistema::aplicacionActual().EXEName;
    return nombre.isEmpty() ? QStringLiteral("Tmox7") : nombre;
}

void aviso(const QString &texto, const QString &t = titulo())
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Ninguno, t);
}

const QString kResultado = QStringLiteral("-----Resultado ----");

} // namespace

// Built on the first call and kept until the program ends, so sequence and port outlive any one
// window or document.
FiscalEpson &FiscalEpson::Modulo()
{
    static FiscalEpson modulo;
    return modulo;
}

FiscalEpson::FiscalEpson()
{
    LimpioCampos();
}

bool FiscalEpson::AbroPuerto(const QString &nombre)
{
    // Any earlier port is released first, since only one can be held. The sequence number and the
    // synchronised mark aren't touched, so the numbering goes on across a reopening.
    CierroPuerto();
    m_puerto = FISCAL::CreoPuerto();
    // When the opening fails the object stays in m_puerto, not open; that is why PuertoAbierto and
    // EnvioComando ask abierto() besides testing the pointer.
    return m_puerto && m_puerto->abro(nombre);
}

void FiscalEpson::CierroPuerto()
{
    if (m_puerto)
        m_puerto->cierro();
    m_puerto.reset();
}

bool FiscalEpson::PuertoAbierto() const
{
    return m_puerto && m_puerto->abierto();
}

// Must come before the fields of every command, or they would be added to those of the previous
// one. It also empties the answer table, with "0" fields in position 0, but leaves the last packet
// and body readable.
void FiscalEpson::LimpioCampos()
{
    m_datos.clear();
    m_respuesta = QStringList(8);
    m_respuesta[0] = QStringLiteral("0");
}

void FiscalEpson::AgregoCampo(const QString &valor)
{
    // The separator goes before each field, which gives the data the leading FS that EnvioComando
    // demands. An empty value is sent as its mark so that the fields after it keep their
    // positions.
    m_datos += FS;
    if (valor.isEmpty())
        m_datos += EnlaceFiscal::VACIO;
    else
        m_datos += valor.toLatin1();
}

// Zero means no number has been picked yet. With 'P' the number picked is advanced at once, so a
// pick of 32 returns 33. Staying within 32 to 127 keeps the sequence byte clear of STX, ETX, FS,
// DC2 and NAK, which are all below 32.
int FiscalEpson::ProximaSecuencia(QChar modo)
{
    if (m_secuencia == 0)
        m_secuencia = 32 + static_cast<int>(QRandomGenerator::global()->bounded(20));
    if (modo == QLatin1Char('P') && ++m_secuencia > 127)
        m_secuencia = 32;
    return m_secuencia;
}

void FiscalEpson::FijoSecuencia(int secuencia, bool sincronizado)
{
    m_secuencia = secuencia;
    m_sincronizado = sincronizado;
}

void FiscalEpson::MuestroError(const QString &texto)
{
    aviso(texto, QStringLiteral("* *  E R R O R  * *"));
}

QString FiscalEpson::SacoCampo(const QString &texto, int n)
{
    if (n < 1) {
        Dialogos::MsgBox(QStringLiteral("Error, se pide un campo menor a 1"),
                         Dialogos::Icono::Ninguno, titulo());
        return QStringLiteral("ERROR en sacar campo");
    }
    // Part 0 is whatever precedes the first FS, in an answer the sequence and command bytes, so
    // field n is part n: in "xy", FS, "A", FS, "B", field 2 is "B" and field 3 is empty.
    const QStringList partes = texto.split(QLatin1Char(FS));
    if (n >= partes.size())
        return {};
    QString campo = partes.at(n);
    // The field ends at the first zero character; EnvioComando appends one to the body to close
    // the last field.
    const qsizetype fin = campo.indexOf(QChar(0));
    if (fin >= 0)
        campo.truncate(fin);
    // An empty field comes as its mark.
    return campo == QString(QChar(EnlaceFiscal::VACIO)) ? QString() : campo;
}

// Validates the data, sends one packet and accepts the answer only if its sum, sequence and
// command all match. It says nothing of whether the printer carried out the command; that is
// ControloEstado's question.
bool FiscalEpson::EnvioComando(int comando, int cantidad)
{
    for (int i = 0; i < 4; ++i)
        Sistema::DejoProcesarEventos();
    m_intentos = 0;
    // The result starts as a time-out and changes only on a protocol error or a good answer.
    // Unacceptable data, a closed port, a failed write and a body of two bytes or less are
    // therefore all reported as communication errors too, after any message of their own.
    enum class Fin { Bien, Tiempo, Protocolo } fin = Fin::Tiempo;
    if (comando > 127) {
        aviso(QStringLiteral(" Valor de Comando muy Grande"));
    } else if (m_datos.size() > 2048) {
        aviso(QStringLiteral("String de Datos demasiado grande- Verifique "));
    } else if (!m_datos.isEmpty() && m_datos.at(0) != FS) {
        aviso(QStringLiteral("El string a ENVIAR debe tener un limitador en el Primer Caracter "
                             "para ser interpretado por el Impresor Fiscal "));
    } else {
        const int secuencia = ProximaSecuencia(QLatin1Char('P'));
        m_ultimoPaquete = EnlaceFiscal::ArmoPaquete(static_cast<quint8>(secuencia),
                                                    static_cast<quint8>(comando), m_datos);
        m_cuerpo.clear();
        if (m_puerto && m_puerto->abierto() && m_puerto->escribo(m_ultimoPaquete)) {
            const EnlaceFiscal::Respuesta r =
                EnlaceFiscal::LeoRespuesta(*m_puerto, EnlaceFiscal::EsperasConfiguradas());
            if (r.resultado == EnlaceFiscal::Resultado::Protocolo) {
                fin = Fin::Protocolo;
            } else if (r.resultado == EnlaceFiscal::Resultado::Aceptada) {
                m_cuerpo = r.cuerpo;
                // This length check must come first: the comparisons that follow read bytes 0 and
                // 1 of the body.
                if (r.cuerpo.size() <= 2) {
                    // The body comes without its frame, so the 5 added to the sum in the next test
                    // stands for STX (2) and ETX (3).
                    MuestroError(QStringLiteral(" String muy Corto "));
                } else if (r.suma != EnlaceFiscal::Suma(r.cuerpo, 5) ||
                           static_cast<quint8>(r.cuerpo.at(0)) != secuencia ||
                           static_cast<quint8>(r.cuerpo.at(1)) != comando) {
                    // Until a first good answer has set m_sincronizado, an answer to another
                    // command also moves the sequence on, so the next packet doesn't follow
                    // directly on the number just used.
                    if (static_cast<quint8>(r.cuerpo.at(1)) != comando && !m_sincronizado)
                        ProximaSecuencia(QLatin1Char('P'));
                    fin = Fin::Protocolo;
                } else {
                    // The number moves here and again before the next packet: one sent with 40
                    // leaves 41, and the following one goes out with 42.
                    ProximaSecuencia(QLatin1Char('P'));
                    m_sincronizado = true;
                    fin = Fin::Bien;
                }
            }
        }
    }
    if (fin != Fin::Bien) {
        m_cuerpo.clear();
        ++m_intentos;
        aviso(fin == Fin::Tiempo
                  ? QStringLiteral(" Hay error de Comunicacion. Puede ser un Time OUT")
                  : QStringLiteral(" Hay error en Protocolo, Se debe retransmitir "),
              kResultado);
        // The table keeps its full size with empty texts, so callers that read positions after a
        // failure find "" and a field count of "0".
        m_respuesta = QStringList(qMax(8, cantidad + 2));
        m_respuesta[0] = QStringLiteral("0");
        Dialogos::MsgBox(QStringLiteral("ERROR de COMUNICACION con la Impresora Fiscal\n\nRevise "
                                        "las conecciones, si el equipo esta encendido y si usa la "
                                        "puerta serie correcta."),
                         Dialogos::Icono::Critico, QStringLiteral("* *  E R R O R  * *"));
        return false;
    }
    const QString cuerpo = QString::fromLatin1(m_cuerpo) + QChar(0);
    // Fields 1 to cantidad + 1 are copied, counting the two status words. With cantidad 2 that is
    // both words and one field of the command, and position 0 says "3"; with 14 the table grows to
    // 16 places so that index 15 exists.
    m_respuesta = QStringList(qMax(8, cantidad + 2));
    for (int i = 1; i <= cantidad + 1; ++i)
        m_respuesta[i] = SacoCampo(cuerpo, i);
    m_respuesta[0] = QString::number(cantidad + 1);
    return true;
}

bool FiscalEpson::ControloEstado() const
{
    const quint16 impresora = FISCAL::PalabraEstado(Respuesta(1));
    const quint16 fiscal = FISCAL::PalabraEstado(Respuesta(2));
    return (impresora & 0x8000) == 0 && (fiscal & 0x8000) == 0;
}

QString FiscalEpson::Respuesta(int posicion) const
{
    return posicion >= 0 && posicion < m_respuesta.size() ? m_respuesta.at(posicion) : QString();
}

// The status words are looked at only after a good exchange. A false result can thus mean a failed
// link or a refusal by the printer; position 0 of the table tells them apart, being "0" only for
// the first.
bool FiscalEpson::comando(int codigo, int cantidad)
{
    return EnvioComando(codigo, cantidad) && ControloEstado();
}

// The list {"1", "14", "42", "N"} sends command 42, which is 0x2A, with the single field "N" and
// expects 14, the same as Estado("N"). Entries missing from the list go out as empty fields.
bool FiscalEpson::ComandoGenerico(const QStringList &a)
{
    LimpioCampos();
    const int campos = a.value(0).trimmed().toInt();
    for (int i = 0; i < campos; ++i)
        AgregoCampo(a.value(3 + i));
    return comando(a.value(2).trimmed().toInt(), a.value(1).trimmed().toInt());
}

bool FiscalEpson::Estado(const QString &modo)
{
    LimpioCampos();
    static const QStringList kModos = {QStringLiteral("N"), QStringLiteral("P"),
                                       QStringLiteral("C"), QStringLiteral("A"),
                                       QStringLiteral("D")};
    // A mode outside the list adds no field, and the status request goes out without data.
    if (kModos.contains(modo))
        AgregoCampo(modo);
    return comando(0x2A, 14);
}

bool FiscalEpson::AbroTique()
{
    LimpioCampos();
    return comando(0x40, 2);
}

bool FiscalEpson::ItemTique(const QString &descripcion, const QString &cantidad,
                            const QString &precio, const QString &tasa, const QString &calificador,
                            const QString &bultos, const QString &ocho, const QString &interno)
{
    LimpioCampos();
    AgregoCampo(corto(descripcion.trimmed(), 20));
    // Trimmed before padding, since a blank would otherwise take up one of the fixed places.
    AgregoCampo(ceros(cantidad.trimmed(), 8));
    AgregoCampo(ceros(precio.trimmed(), 9));
    AgregoCampo(ceros(tasa.trimmed(), 4));
    AgregoCampo(corto(calificador, 1));
    AgregoCampo(ceros(bultos.trimmed(), 5));
    AgregoCampo(ceros(ocho.trimmed(), 8));
    AgregoCampo(ceros(interno.trimmed(), 15));
    return comando(0x42, 3);
}

bool FiscalEpson::PagoTique(const QString &descripcion, const QString &monto,
                            const QString &calificador)
{
    LimpioCampos();
    AgregoCampo(corto(descripcion, 25));
    AgregoCampo(monto.trimmed());
    AgregoCampo(corto(calificador, 1));
    return comando(0x44, 4);
}

// Cancels through the payment command of PagoTique with the qualifier "C". A description and an
// amount still go along so that the qualifier falls in the third field.
bool FiscalEpson::CanceloTique()
{
    LimpioCampos();
    AgregoCampo(QStringLiteral("descripcion"));
    AgregoCampo(QStringLiteral("0000000001"));
    AgregoCampo(QStringLiteral("C"));
    return comando(0x44, 4);
}

bool FiscalEpson::CierroTique()
{
    LimpioCampos();
    return comando(0x45, 3);
}

bool FiscalEpson::AbroFactura(const QStringList &c)
{
    // 0 trim, otherwise cut to that width after trimming the left.
    static constexpr int kAnchos[19] = {1, 1, 1, 1, 1, 2, 1, 1, 0, 0, 6, 11, 1, 0, 0, 0, 0, 0, 1};
    LimpioCampos();
    // All nineteen fields are sent whatever the length of the list, missing ones as empty marks,
    // because the printer tells them apart by position alone.
    for (int i = 0; i < 19; ++i) {
        const QString v = c.value(i);
        if (kAnchos[i] == 0) {
            AgregoCampo(v.trimmed());
        } else {
            // Only leading spaces are removed before the cut, so they don't use up the width: "
            // AB" with width 1 sends "A".
            QString izquierda = v;
            while (!izquierda.isEmpty() && izquierda.at(0) == QLatin1Char(' '))
                izquierda.remove(0, 1);
            AgregoCampo(corto(izquierda, kAnchos[i]));
        }
    }
    return comando(0x60, 2);
}

bool FiscalEpson::ItemFactura(const QString &descripcion, const QString &cantidad,
                              const QString &precio, const QString &tasa,
                              const QString &calificador, const QString &bultos,
                              const QString &ocho, const QString &linea2, const QString &linea3,
                              const QString &linea4, const QString &porcentaje,
                              const QString &interno)
{
    LimpioCampos();
    AgregoCampo(descripcion.trimmed());
    // Unlike ItemTique, the numbers are padded exactly as passed, so a blank in them would count
    // as one of the places.
    AgregoCampo(ceros(cantidad, 8));
    AgregoCampo(ceros(precio, 9));
    AgregoCampo(ceros(tasa, 4));
    AgregoCampo(corto(calificador, 1));
    AgregoCampo(ceros(bultos, 5));
    AgregoCampo(ceros(ocho, 8));
    AgregoCampo(linea2.trimmed());
    AgregoCampo(linea3.trimmed());
    AgregoCampo(linea4.trimmed());
    AgregoCampo(ceros(porcentaje, 4));
    AgregoCampo(ceros(interno, 15));
    return comando(0x62, 11);
}

bool FiscalEpson::PagoFactura(const QString &descripcion, const QString &monto,
                              const QString &calificador)
{
    LimpioCampos();
    AgregoCampo(corto(descripcion, 25));
    AgregoCampo(monto.trimmed());
    AgregoCampo(corto(calificador, 1));
    return comando(0x64, 2);
}

// The invoice's counterpart of CanceloTique: the command of PagoFactura with "C" as the third
// field.
bool FiscalEpson::CanceloFactura()
{
    LimpioCampos();
    AgregoCampo(QStringLiteral("Decripcion"));
    AgregoCampo(QStringLiteral("0000000001"));
    AgregoCampo(QStringLiteral("C"));
    return comando(0x64, 2);
}

bool FiscalEpson::CierroFactura(const QString &tipo, const QString &letra, const QString &tercero)
{
    LimpioCampos();
    AgregoCampo(corto(tipo, 1));
    AgregoCampo(corto(letra, 1));
    AgregoCampo(tercero);
    return comando(0x65, 2);
}

bool FiscalEpson::PercepcionFactura(const QString &descripcion, const QString &calificador,
                                    const QString &monto)
{
    LimpioCampos();
    AgregoCampo(corto(descripcion, 25));
    AgregoCampo(corto(calificador, 1));
    AgregoCampo(monto.trimmed());
    return comando(0x66, 2);
}

bool FiscalEpson::FijoLineaEncabezado(const QString &linea, const QString &texto)
{
    LimpioCampos();
    // The line number goes as five digits: line "3" is sent as "00003".
    AgregoCampo(ceros(linea, 5));
    AgregoCampo(texto);
    return comando(0x5D, 3);
}

// Shares command 0x39 with CierreZ; the first field alone decides which closing the printer
// performs.
bool FiscalEpson::CierreX(const QString &imprime)
{
    LimpioCampos();
    AgregoCampo(QStringLiteral("X"));
    AgregoCampo(corto(imprime.trimmed(), 1));
    return comando(0x39, 13);
}

bool FiscalEpson::CierreZ()
{
    LimpioCampos();
    AgregoCampo(QStringLiteral("Z"));
    AgregoCampo(QStringLiteral("P"));
    return comando(0x39, 13);
}

bool FiscalEpson::AuditoriaFechas(const QString &desde, const QString &hasta, const QString &tipo)
{
    LimpioCampos();
    // Only the first six characters go out, so the dates must already arrive in the printer's
    // six-character form.
    AgregoCampo(corto(desde, 6));
    AgregoCampo(corto(hasta, 6));
    AgregoCampo(corto(tipo, 1));
    return comando(0x3A, 2);
}

bool FiscalEpson::AuditoriaNumeros(const QString &desde, const QString &hasta, const QString &tipo)
{
    LimpioCampos();
    // The closing numbers are cut to their first four characters and not padded, so "12" is sent
    // as "12".
    AgregoCampo(corto(desde, 4));
    AgregoCampo(corto(hasta, 4));
    AgregoCampo(corto(tipo, 1));
    return comando(0x3B, 2);
}
