/*
 * Runs one process on a fiscal printer and collects the lines to show. EjecutoProceso opens the
 * listing record and the port, then hands a Corrida to procesoEpson or procesoBiblioteca according
 * to the brand; each command passes through its anoto, which keeps the status and adds the
 * messages. Afterwards the run is logged and the port released. The functions beside it offer the
 * processes and printers to choose from and keep the deactivation password as a verifier.
 */
#include "CierreFiscal.h"

#include "BibliotecaFiscal.h"
#include "Bitacora.h"
#include "ClaveSegura.h"
#include "ConstantesPrograma.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "EnlaceFiscal.h"
#include "FiscalEpson.h"
#include "FormatosFiscales.h"
#include "ImpresorasEstacion.h"
#include "Instalacion.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"

#include <QDateTime>

namespace CierreFiscal {

namespace {

const QChar FS(EnlaceFiscal::FS);

// Gives the four digits that the audit by Z number sends: "12" becomes "0012", an empty value
// "0000", and of a longer one the last four characters stay.
QString ceros4(const QString &v)
{
    return v.trimmed().rightJustified(4, QLatin1Char('0')).right(4);
}

// One run's state: the printer's record, the family, the lines listed, the last status.
class Corrida
{
public:
    // The brand and model are read here, so the record must have gone through AbroListado before.
    // The record itself is held by reference: a handle set in it later is the one that paquete and
    // libero use.
    explicit Corrida(RegistroListado &r)
        : m_r(r), m_marca(r.Marca.trimmed()), m_grupo(FISCAL::GrupoDeModelo(r.Marca, r.Modelo)),
          m_mensajes(FISCAL::MensajesEstado(r.Marca, true))
    {
    }
    QStringList lineas;
    QString estado;
    bool corrido = false;

    bool epson() const { return FISCAL::EsMarcaEpson(m_marca); }
    FISCAL::Grupo grupo() const { return m_grupo; }

    // After every command: its failure and the status bits 0 to 14 that have a text.
    bool anoto(bool exito, const QString &palabra)
    {
        // Set even when the command failed, because the log is to show each run in which a command
        // was tried.
        corrido = true;
        estado = palabra;
        if (!exito)
            lineas << QStringLiteral(" El comando se ejecuto incorrectamente");
        // The messages are added on success too, since a status bit can carry a notice without an
        // error. With bits 0 and 3 set, the texts of entries 0 and 3 are listed, unless they are
        // empty.
        const quint16 w = FISCAL::PalabraEstado(palabra);
        for (int bit = 0; bit < 15; ++bit)
            if ((w & (1u << bit)) != 0 && !m_mensajes[static_cast<std::size_t>(bit)].isEmpty())
                lineas << QLatin1Char(' ') + m_mensajes[static_cast<std::size_t>(bit)];
        return exito;
    }
    // The command runs while the argument is worked out, so field 2 is read from the answer to
    // that very command.
    bool comandoEpson(bool exito) { return anoto(exito, FiscalEpson::Modulo().Respuesta(2)); }
    // A library packet; its answer stays for the lines read from it.
    bool paquete(const QString &p)
    {
        // The answer is fetched even after a failed send, so that respuesta does not keep the
        // previous command's text for later reads.
        BibliotecaFiscal &b = FISCAL::Biblioteca();
        const int n = b.MandaPaqueteFiscal(m_r.ManejadorFiscal, p.toLatin1());
        respuesta = QString::fromLatin1(b.UltimaRespuesta(m_r.ManejadorFiscal));
        // Delivery alone is not success: bit 15 must also be clear in the printer status
        // (characters 1 to 4) and in the fiscal status (6 to 9). Only the fiscal status goes on to
        // anoto, so the messages come from that word.
        const bool exito = n >= 0 && (FISCAL::PalabraEstado(respuesta.left(4)) & 0x8000) == 0 &&
                           (FISCAL::PalabraEstado(respuesta.mid(5, 4)) & 0x8000) == 0;
        return anoto(exito, respuesta.mid(5, 4));
    }
    // A handle of -1 means that there is nothing to release. It is set back to -1 at the end, so a
    // second call does nothing.
    void libero()
    {
        if (m_r.ManejadorFiscal >= 0) {
            if (epson())
                FiscalEpson::Modulo().CierroPuerto();
            else
                FISCAL::Biblioteca().CloseComFiscal(m_r.ManejadorFiscal);
        }
        m_r.ManejadorFiscal = -1;
    }
    QString respuesta;

private:
    RegistroListado &m_r;
    QString m_marca;
    FISCAL::Grupo m_grupo;
    std::array<QString, 16> m_mensajes;
};

// Commands of the Epson family. Process "07" is turned away in EjecutoProceso before the port
// opens; a code without a branch here sends nothing and leaves corrido false.
void procesoEpson(Corrida &c, const Pedido &p)
{
    FiscalEpson &e = FiscalEpson::Modulo();
    // Adds a labelled line only when the answer's field has text. It reads the last answer, so it
    // must run before the next command.
    const auto si = [&](const QString &rotulo, int campo) {
        const QString v = e.Respuesta(campo);
        if (!v.trimmed().isEmpty())
            c.lineas << rotulo + v;
    };
    const QString &k = p.proceso;
    if (k == QLatin1String("00")) {
        if (c.comandoEpson(e.Estado(QStringLiteral("A")))) {
            si(QStringLiteral("Ultimo numero de cierre Z: "), 3);
            if (!e.Respuesta(5).trimmed().isEmpty()) {
                c.lineas << QStringLiteral("Ultimo numero Tique/Tique-Factura B,C");
                si(QStringLiteral("/Factura B,C: "), 5);
            }
            si(QStringLiteral("Ultimo Tique-Factura A/Factura A: "), 7);
        }
        // A second query with its own answer: from here on the fields belong to "P", and its
        // status replaces that of "A" as the one logged.
        if (c.comandoEpson(e.Estado(QStringLiteral("P")))) {
            si(QStringLiteral("Imprime Tique: "), 8);
            si(QStringLiteral("Imprime Tique-Factura: "), 9);
        }
    } else if (k == QLatin1String("01")) {
        c.comandoEpson(e.CierreX(QStringLiteral("P")));
    } else if (k == QLatin1String("02")) {
        c.comandoEpson(e.CierreZ());
    } else if (k == QLatin1String("03")) {
        // The E1 group cancels the open voucher as a ticket, the other groups as an invoice.
        c.comandoEpson(c.grupo() == FISCAL::Grupo::E1 ? e.CanceloTique() : e.CanceloFactura());
    } else if (k == QLatin1String("04")) {
        c.comandoEpson(e.AuditoriaFechas(p.desde.toString(QStringLiteral("yyMMdd")),
                                         p.hasta.toString(QStringLiteral("yyMMdd")),
                                         QStringLiteral("T")));
    } else if (k == QLatin1String("05")) {
        c.comandoEpson(e.AuditoriaNumeros(ceros4(p.desdeZ), ceros4(p.hastaZ), QStringLiteral("T")));
    } else if (k == QLatin1String("06")) {
        c.comandoEpson(e.ComandoGenerico(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("54"), QString()}));
    }
}

// The same processes as packets for the library: the first character is the command and the FS
// separator stands before each further field.
void procesoBiblioteca(Corrida &c, const Pedido &p, const QString &modelo)
{
    // Positions are counted from 1 and both ends are included, as in the layout of the answer:
    // en(11, 18) is mid(10, 8), eight characters. A short answer gives less text or none.
    const auto en = [&](int desde, int hasta) {
        return c.respuesta.mid(desde - 1, hasta - desde + 1);
    };
    const QString &k = p.proceso;
    const bool h3h4 = c.grupo() == FISCAL::Grupo::H3 || c.grupo() == FISCAL::Grupo::H4;
    if (k == QLatin1String("00")) {
        if (c.paquete(QStringLiteral("*"))) {
            c.lineas << QStringLiteral("Ultimo Tique/Factura 'B','C' Emitida: ") + en(11, 18)
                     << QStringLiteral("Ultimo Tique/Factura 'A' Emitida: ") + en(25, 32);
            // Only the H3 and H4 groups show credit notes, and of these the SMH/P-715F shows no
            // delivery note number.
            if (h3h4) {
                c.lineas << QStringLiteral("Ultima Nota de Credito 'B','C' Emitida: ") + en(39, 46)
                         << QStringLiteral("Ultima Nota de Credito 'A' Emitida: ") + en(48, 55);
                if (modelo != QLatin1String("SMH/P-715F"))
                    c.lineas << QStringLiteral("Ultimo Remito Emitido: ") + en(57, 64);
            }
        } else {
            c.lineas << QStringLiteral(" No se pudo leer la Ultima Respuesta");
        }
        // This packet replaces the stored answer, so the voucher numbers above must be read before
        // it. Field 5 is the sixth piece between separators; when it is missing, value() gives an
        // empty text.
        if (c.grupo() == FISCAL::Grupo::H4) {
            if (c.paquete(QStringLiteral("f")))
                c.lineas << QStringLiteral("Cantidad de copias de documentos: ") +
                                c.respuesta.split(FS).value(5).trimmed();
            else
                c.lineas << QStringLiteral(" No se pudo leer la Ultima Respuesta");
        }
        // The remaining capacity only from two counts that are numbers, the used within the
        // total: anything else the printer answered is no capacity to show.
        bool hayTotal = false;
        bool hayUsados = false;
        // The packet has to go out before total and usados are cut from its answer. With "2000" in
        // 11 to 14 and "0150" in 16 to 19 the remaining capacity shown is "1850"; a difference of
        // 63 is shown as "0063".
        const bool leida = c.paquete(QStringLiteral("7"));
        const QString total = en(11, 14);
        const QString usados = en(16, 19);
        const int nTotal = total.trimmed().toInt(&hayTotal);
        const int nUsados = usados.trimmed().toInt(&hayUsados);
        if (leida && hayTotal && hayUsados && nUsados >= 0 && nUsados <= nTotal)
            c.lineas << QStringLiteral("Cantidad total de Registros: ") + total
                     << QStringLiteral("Registros Utilizados: ") + usados
                     << QStringLiteral("Capacidad Restante: ") +
                            QString::number(nTotal - nUsados).rightJustified(4, QLatin1Char('0'));
        else
            c.lineas << QStringLiteral(" No se pudo leer la Capacidad Restante");
        const int version = FISCAL::Biblioteca().VersionDLLFiscal();
        c.lineas << (version != 0 ? QStringLiteral("Versión de la DLL:") + QString::number(version)
                                  : QStringLiteral(" No se pudo leer la Versión de la DLL"));
    } else if (k == QLatin1String("01") || k == QLatin1String("02")) {
        c.paquete(QStringLiteral("9") + FS +
                  (k == QLatin1String("01") ? QLatin1Char('X') : QLatin1Char('Z')));
    } else if (k == QLatin1String("03")) {
        // H4 cancels with a one-byte command, 0x98, which toLatin1 in paquete keeps as that single
        // byte. The other groups get a "D" packet with four fields.
        c.paquete(c.grupo() == FISCAL::Grupo::H4
                      ? QString(QChar(0x98))
                      : QStringList{QStringLiteral("D"), QStringLiteral(" "),
                                    QStringLiteral("0.00"), QStringLiteral("C"),
                                    QStringLiteral("0")}
                            .join(FS));
    } else if (k == QLatin1String("04")) {
        c.paquete(QStringList{QStringLiteral(":"), p.desde.toString(QStringLiteral("yyMMdd")),
                              p.hasta.toString(QStringLiteral("yyMMdd")), QStringLiteral("T")}
                      .join(FS));
    } else if (k == QLatin1String("05")) {
        c.paquete(QStringList{QStringLiteral(";"), ceros4(p.desdeZ), ceros4(p.hastaZ),
                              QStringLiteral("T")}
                      .join(FS));
    } else if (k == QLatin1String("06")) {
        c.paquete(QStringLiteral("_"));
    } else if (k == QLatin1String("07")) {
        c.paquete(QStringLiteral("E"));
    }
}

} // namespace

QList<Opcion> ProcesosOfrecidos(const QString &bloqueos, const QString &usuario)
{
    struct P
    {
        const char *valor;
        const char *texto;
        int posicion; // 0: the supervisor alone
    };
    // The position is the place, counted from 1, in the user's string of barred options. "03" and
    // "07" share place 4, so one "S" there hides both.
    static constexpr P kProcesos[] = {
        {"00", "Consulta del Estado", 1},
        {"01", "Cierre Jornada Fiscal (Reporte X)", 2},
        {"02", "Cierre Jornada Fiscal (Reporte Z)", 3},
        {"03", "Cancelar Comprobante Fiscal", 4},
        {"04", "Reporte Auditoria por Fechas", 5},
        {"05", "Reporte Auditoria por Número Z", 6},
        {"06", "Baja de la Memoria Fiscal", 0},
        {"07", "Cerrar Comprobante Fiscal", 4},
    };
    QList<Opcion> o;
    for (const P &p : kProcesos) {
        // Position 0 is handled apart because it has no place in the string. With "NNS" process
        // "02" is left out; places beyond the end of a short string count as not barred, so an
        // empty string offers all but "06".
        const bool ofrecido = p.posicion == 0
                                  ? usuario.trimmed() == QLatin1String("SUPER")
                                  : bloqueos.mid(p.posicion - 1, 1) != QLatin1String("S");
        if (ofrecido)
            o.append({QLatin1String(p.valor), QString::fromUtf8(p.texto)});
    }
    return o;
}

QList<Opcion> ImpresorasFiscales()
{
    QList<Opcion> o;
    // The same test as in the finder of BusquedaFiscal: kind "5" in character 36 and an entry in
    // this workstation's settings. The value is the trimmed code, which becomes the printer of the
    // request.
    for (const RutinasImpresion::ImpresoraLogica &i : RutinasImpresion::LeoImpresorasLogicas())
        if (i.funcion.mid(35, 1) == QLatin1String("5") &&
            !RutinasImpresion::LeoRegistroImpresora(i.codigo, {}).isEmpty())
            o.append({i.codigo.trimmed(), i.codigo + QLatin1Char(' ') + i.funcion.left(30)});
    return o;
}

namespace {

const QString kAjusteClaveBajaFiscal = QStringLiteral("Fiscal/ClaveBaja");

// The typed value by its number: digits alone, without leading zeros; empty when it is not a
// number above zero.
QString numeroDe(const QString &texto)
{
    QString t = texto.trimmed();
    // isDigit also accepts digits of other scripts, so the code limit of 128 keeps to 0 to 9.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() >= 128)
            return {};
    // "007" becomes "7", while "000" becomes empty and is thereby refused by the callers.
    while (t.startsWith(QLatin1Char('0')))
        t.remove(0, 1);
    return t;
}

} // namespace

QString VerificadorClaveBaja(const QString &clave)
{
    const QString n = numeroDe(clave);
    // The length is measured after the leading zeros are gone: "0001234567" passes with seven
    // digits, "12345678" does not.
    return n.isEmpty() || n.size() > 7 ? QString() : ClaveSegura::Verificador(n);
}

ClaveNueva GraboClaveBaja(const QString &clave)
{
    // The verifier is made before anything is written, so a refused value leaves the settings
    // untouched.
    const QString verificador = VerificadorClaveBaja(clave);
    if (verificador.isEmpty())
        return ClaveNueva::Invalida;
    return Instalacion::grabo(kAjusteClaveBajaFiscal, verificador) ? ClaveNueva::Grabada
                                                                   : ClaveNueva::SinGrabar;
}

Clave ControloClaveBaja(const QString &tecleada)
{
    const QString verificador = Instalacion::valor(kAjusteClaveBajaFiscal, {}).trimmed();
    // A missing entry and one that is not in the form of a verifier both count as no password set,
    // whatever was typed.
    if (!ClaveSegura::EsVerificador(verificador))
        return Clave::SinDefinir;
    // The typed text is reduced in the same way as when the password was stored; otherwise "0123"
    // would not match a password set as "123".
    const QString n = numeroDe(tecleada);
    return !n.isEmpty() && ClaveSegura::Coincide(n, verificador) ? Clave::Aceptada : Clave::Errada;
}

QStringList EjecutoProceso(const Pedido &pedido, bool &corrido)
{
    corrido = false;
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.HojaActual = 0;
    r.LineaActual = 0;
    r.Impresora = pedido.impresora;
    // Minus one marks the port as not open before the record goes into AbroListado.
    r.ManejadorFiscal = -1;
    RutinasImpresion::AbroListado(r);
    // A cancelled opening ends with no lines and corrido false, so the caller sees no result and
    // nothing is logged.
    if (r.Cancelado)
        return {};
    Sistema::RelojDeArena reloj;
    Corrida c(r);
    const QString titulo = r.Marca.trimmed() + QStringLiteral(" - ") + r.Modelo.trimmed();
    const QString puerto = r.Puerto.trimmed();
    if (c.epson()) {
        if (pedido.proceso == QLatin1String("07")) {
            Dialogos::MsgBox(
                QStringLiteral(
                    "Esta opcion no está disponible para los controladores fiscales EPSON"),
                Dialogos::Icono::Informacion, titulo);
            return {};
        }
        if (c.grupo() == FISCAL::Grupo::Ninguno)
            return {};
        // The port number is checked here because only its name goes to AbroPuerto. On failure
        // CierroPuerto is called directly: the handle is still -1, and libero would skip it.
        if (r.PuertoCOM < 1 || r.PuertoCOM > 9 ||
            !FiscalEpson::Modulo().AbroPuerto(QStringLiteral("COM") +
                                              QString::number(r.PuertoCOM))) {
            FiscalEpson::Modulo().CierroPuerto();
            return {QStringLiteral("No se pudo abrir el puerto: ") + puerto};
        }
        // The Epson module needs no handle; 0 only tells libero that there is a port to close.
        r.ManejadorFiscal = 0;
        procesoEpson(c, pedido);
    } else {
        if (c.grupo() == FISCAL::Grupo::Ninguno)
            return {};
        BibliotecaFiscal &b = FISCAL::Biblioteca();
        r.ManejadorFiscal = b.OpenComFiscal(r.PuertoCOM, 1);
        if (r.ManejadorFiscal < 0) {
            r.ManejadorFiscal = -1;
            return {QStringLiteral("No se pudo abrir el puerto: ") + puerto};
        }
        // The port is already open at this point, so it must be released before leaving.
        if (b.InitFiscal(r.ManejadorFiscal) < 0) {
            c.libero();
            return {QStringLiteral("Falló InitFiscal()")};
        }
        procesoBiblioteca(c, pedido, r.Modelo.trimmed());
    }
    corrido = c.corrido;
    if (c.corrido) {
        const QDateTime ahora = QDateTime::currentDateTime();
        // One log line for each run, with the status of the last command alone. A run that failed
        // before its first command is not logged.
        Bitacora::Agrego(DirectorioEmpresaActual + ConstantesInicio::ArchivoLog,
                         {Sistema::aplicacionActual().Version() + QLatin1Char(' ') +
                          ahora.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') +
                          ahora.toString(QStringLiteral("HH:mm:ss")) +
                          QStringLiteral(" Proceso: ") + pedido.texto +
                          QStringLiteral(" Status: ") + c.estado + QStringLiteral(" Usuario: ") +
                          PerfilUsuario.left(8).trimmed()});
    }
    // The lines are already gathered, so the port can be closed before they are returned.
    c.libero();
    return c.lineas;
}

} // namespace CierreFiscal
