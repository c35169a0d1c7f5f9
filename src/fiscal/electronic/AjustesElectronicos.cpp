/*
 * Loads, encodes and saves the electronic-voucher settings, which live both in fixed-position rows
 * of TABLAS and in this workstation's settings. Leo decodes the rows and lays the workstation's
 * values over them; Grabo writes the rows in one transaction and only then updates the general
 * data in memory, the workstation and the secret store. FuncionSI00116 is the inverse of the
 * decoding in Leo, so a change of position in one has to be made in the other.
 */
#include "AjustesElectronicos.h"

#include "AFIPWSTicket.h"
#include "AlmacenSecretos.h"
#include "CargaDatosGenerales.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace {

QString deLaEmpresa(const char *nombre)
{
    return Registry::LeoRegistro(QStringLiteral("Varios\\") + QLatin1String(nombre), EmpresaActual);
}

void alPuesto(const char *nombre, const QString &valor)
{
    Registry::GraboRegistro(QStringLiteral("Varios\\") + QLatin1String(nombre), EmpresaActual,
                            valor);
}

QString sn(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Pads with spaces or cuts to exactly 100 characters, so that reading by position stays within the
// text even when the row is missing or short.
QString cien(const QString &t)
{
    return t.leftJustified(100, QLatin1Char(' '), true);
}

// One row of the general data, updated or inserted; false when the statement failed (shown)
// or the row found was no longer there to update.
bool graboFila(const QString &clave, const QString &funcion)
{
    const bool existe = !RutinasPemrin::LeoFuncionTablas(clave).isEmpty();
    // Both statements take FUNCION first and CLAVE second, which is what lets them share this
    // list; the order of the placeholders must stay the same in the two.
    const QVariantList valores{RutinasBaseDatos::ValorTexto(funcion), clave};
    const QString titulo = QStringLiteral("Comprobantes Electrónicos");
    return existe ? RutinasBaseDatos::EjecutoUnRegistro(
                        QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=?"), valores,
                        *ConexionGestion, titulo)
                  : RutinasBaseDatos::EjecutoSentencia(
                        QStringLiteral("INSERT INTO TABLAS (FUNCION,CLAVE) VALUES (?,?)"), valores,
                        *ConexionGestion, titulo);
}

// A value out of range becomes the minimum, not the nearest limit: 12 stays 12, but 13 gives -12.
int cambioEnRango(int v)
{
    return v < AjustesElectronicos::kCambioMinimo || v > AjustesElectronicos::kCambioMaximo
               ? AjustesElectronicos::kCambioMinimo
               : v;
}

} // namespace

AjustesElectronicos AjustesElectronicos::Leo()
{
    AjustesElectronicos a;
    const QString f15 = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00115"));
    a.carpetaRemitos = f15.trimmed();
    // Positions count from 0. "0003SSNSP-30005" reads as branch "0003", enabled, services on,
    // accumulation off, web service on, production, a shift of -3 hours and export branch "0005".
    const QString f16 = cien(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00116")));
    a.sucursalFE = f16.mid(0, 4).trimmed();
    a.habilitar = f16.at(4) == QLatin1Char('S');
    // Comparing with 'N' here and with 'S' for the other flags decides what a blank means:
    // services and accumulation stay on, while enabling and web service use stay off. These match
    // the defaults of the structure.
    a.servicios = f16.at(5) != QLatin1Char('N');
    a.acumular = f16.at(6) != QLatin1Char('N');
    a.usarWS = f16.at(7) == QLatin1Char('S');
    // Only 'P' gives production; a blank or unknown letter falls back to testing. Direccion takes
    // anything but "T" as production, so the mode has to be reduced to one of the two letters
    // here.
    a.modo = f16.at(8) == QLatin1Char('P') ? QStringLiteral("P") : QStringLiteral("T");
    bool numero = false;
    const int cambio = f16.mid(9, 2).trimmed().toInt(&numero);
    a.cambioHorario = numero ? cambioEnRango(cambio) : 0;
    a.sucursalFEX = f16.mid(11, 4).trimmed();
    a.certificado = RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI00118")).trimmed();

    // An empty workstation value counts as absent and leaves what the row gave, so it cannot be
    // used to blank a setting.
    const auto siHay = [](const char *nombre, auto &&aplico) {
        const QString v = deLaEmpresa(nombre);
        if (!v.isEmpty())
            aplico(v);
    };
    siHay("Sucursal FE", [&](const QString &v) { a.sucursalFE = v.trimmed(); });
    siHay("Sucursal FEX", [&](const QString &v) { a.sucursalFEX = v.trimmed(); });
    siHay("Prestacion Servicios FE",
          [&](const QString &v) { a.servicios = v != QLatin1String("N"); });
    siHay("Habilitar FE", [&](const QString &v) { a.habilitar = v == QLatin1String("S"); });
    siHay("Acumular Articulos FE", [&](const QString &v) { a.acumular = v != QLatin1String("N"); });
    siHay("Usar WS", [&](const QString &v) { a.usarWS = v == QLatin1String("S"); });
    siHay("WS Modo de Funcionamiento", [&](const QString &v) {
        a.modo = v.trimmed() == QLatin1String("P") ? QStringLiteral("P") : QStringLiteral("T");
    });
    siHay("WS Certificado", [&](const QString &v) { a.certificado = v.trimmed(); });
    siHay("WS Cambio de Horario", [&](const QString &v) {
        bool bien = false;
        const int c = v.trimmed().toInt(&bien);
        a.cambioHorario = bien ? cambioEnRango(c) : kCambioMinimo;
    });
    // With nothing in the secret store, the password already in memory is kept, so saving the
    // settings again does not wipe it.
    a.clave = AlmacenSecretos::Leo(RutinasSarvel::NombreClaveCertificado())
                  .value_or(DatosGenerales.WSCertificadoPassword);
    return a;
}

// Each piece is padded or cut to the width it replaces, so the positions after it do not move: a
// branch of "12" is written as "12" and two spaces.
QString AjustesElectronicos::FuncionSI00116(const QString &actual) const
{
    QString f = cien(actual);
    f.replace(0, 4, sucursalFE.leftJustified(4, QLatin1Char(' '), true));
    f[4] = sn(habilitar).at(0);
    f[5] = sn(servicios).at(0);
    f[6] = sn(acumular).at(0);
    f[7] = sn(usarWS).at(0);
    // Needs a mode that is not empty; the default "T" and the values set by Leo meet this.
    f[8] = modo.at(0);
    f.replace(9, 2, QString::number(cambioHorario).leftJustified(2, QLatin1Char(' '), true));
    f.replace(11, 4, sucursalFEX.leftJustified(4, QLatin1Char(' '), true));
    return f;
}

bool AjustesElectronicos::Grabo() const
{
    {
        // The row is read again inside the transaction and held there, so that what another
        // workstation writes at its other positions is neither lost nor written over.
        Transaccion t(*ConexionGestion);
        if (!t.Iniciada())
            return false;
        const QString f15 = cien(carpetaRemitos);
        const QString f16 =
            FuncionSI00116(RutinasPemrin::LeoFuncionTablasBloqueando(QStringLiteral("SI00116")));
        const QString f18 = cien(certificado.trimmed());
        // The first row that fails ends the save before the commit, with memory, workstation and
        // secret store still untouched.
        for (const auto &[clave, funcion] :
             {std::pair{QStringLiteral("SI00115"), f15}, std::pair{QStringLiteral("SI00116"), f16},
              std::pair{QStringLiteral("SI00118"), f18}})
            if (!graboFila(clave, funcion))
                return false;
        if (!t.commit())
            return false;
    }
    // Memory changes only after the commit, so the running program does not work with settings the
    // database refused.
    DatosGenerales.SucursalFE = sucursalFE;
    DatosGenerales.SucursalFEX = sucursalFEX;
    DatosGenerales.HabilitarFE = sn(habilitar);
    DatosGenerales.PrestacionServiciosFE = sn(servicios);
    DatosGenerales.AcumularArticulosFE = sn(acumular);
    DatosGenerales.UsarWS = sn(usarWS);
    AplicoAlServicio();

    // Leo prefers these values to the rows, so an old one left here would hide what was just
    // saved. The delivery-note folder has no workstation value and lives in its row alone.
    alPuesto("Sucursal FE", sucursalFE);
    alPuesto("Sucursal FEX", sucursalFEX);
    alPuesto("Prestacion Servicios FE", sn(servicios));
    alPuesto("Habilitar FE", sn(habilitar));
    alPuesto("Acumular Articulos FE", sn(acumular));
    alPuesto("Usar WS", sn(usarWS));
    alPuesto("WS Modo de Funcionamiento", modo);
    alPuesto("WS Certificado", certificado.trimmed());
    alPuesto("WS Cambio de Horario", QString::number(cambioHorario));
    // The password never goes to the workstation's settings: to the secret store (or memory).
    AlmacenSecretos::Guardo(RutinasSarvel::NombreClaveCertificado(), clave);
    Registry::BorroValorRegistro(QStringLiteral("Varios\\WS Certificado Password"), EmpresaActual);
    return true;
}

void AjustesElectronicos::AplicoAlServicio() const
{
    // The comparison must come before WSModo is assigned; afterwards both sides would be equal and
    // a ticket obtained in the other mode would stay in use.
    if (DatosGenerales.WSModo.trimmed() != modo)
        AFIPWS::DescartoTicket();
    DatosGenerales.WSModo = modo;
    DatosGenerales.WSCertificado = certificado.trimmed();
    DatosGenerales.WSCertificadoPassword = clave;
    DatosGenerales.WSCambioHorario = static_cast<qint16>(cambioHorario);
}
