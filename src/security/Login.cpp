#include "Login.h"

#include "Auditoria.h"
#include "ClaveSegura.h"
#include "CorreoEventos.h"
#include "Dialecto.h"
#include "Dialogos.h"
#include "NumerosYParametros.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

using ArchivoUsuarios::Usuario;

namespace {

using ArchivoUsuarios::kLargoNombre;
const QLatin1String kNombreSuper("SUPER");
constexpr QStringView kClaveNueva = u"&Contraseña Nueva";
constexpr QStringView kClaveActual = u"&Contraseña";

QString relleno(const QString &nombre)
{
    return nombre.leftJustified(kLargoNombre, QLatin1Char(' '));
}

double ahora()
{
    return Dialecto::NumeroSerial(QDateTime::currentDateTime());
}

} // namespace

Login::Login(const QString &carpeta, int modo, const QString &programa)
    : m_carpeta(carpeta), m_modo(modo),
      m_programaUtilitario(programa.toUpper() == QLatin1String("TMOX7UTIL") ||
                           programa.toUpper() == QLatin1String("TMO7TMO7")),
      m_titulo(Titulo(modo)), m_entradas(kEntradas)
{
}

QString Login::Titulo(int modo)
{
    if (modo == kModoNuevoLogin)
        return QStringLiteral("Nuevo Login");
    if (modo == kModoCambioClave)
        return QStringLiteral("Cambiar Contraseña");
    return QStringLiteral("Login");
}

void Login::CargaUsuarios(const QString &ultimoUsuario)
{
    std::fill(m_entradas.begin(), m_entradas.end(), std::nullopt);
    m_items.clear();
    m_elegido = -1;
    m_cabecera = {};
    QList<Usuario> usuarios;
    if (!ArchivoUsuarios::Leo(m_carpeta, m_cabecera, usuarios, m_titulo)) {
        // Without a readable header the administrators' passwords are unknown: an entry built
        // from an empty header would let anybody in as ADMIN with a zero.
        m_cabecera = {};
        Elijo(-1);
        return;
    }
    const bool cambio = m_modo == kModoCambioClave;
    const QDate hoy = QDate::currentDate();
    for (Usuario &u : usuarios) {
        if (u.Registro < 2 || u.Registro >= kEntradas || ArchivoUsuarios::CuentaVencida(u, hoy))
            continue;
        // The utility programs are for senior users only.
        if (m_programaUtilitario && u.Nivel <= QLatin1String("5"))
            continue;
        if (cambio)
            u.DebeCambiar = true;
        m_items << relleno(u.Nombre) + QLatin1Char(';') + QString::number(u.Registro);
        m_entradas[u.Registro] = u;
    }
    if (!m_programaUtilitario) {
        const auto administrador = [&](const QString &nombre, const QString &clave,
                                       bool inhabilitado) {
            Usuario a;
            a.Nombre = nombre;
            a.Nivel = QStringLiteral("9");
            a.Clave = clave;
            a.NuncaVence = true;
            a.DebeCambiar = cambio;
            a.Inhabilitado = inhabilitado;
            return a;
        };
        m_entradas[kEntradaAdmin] =
            administrador(QStringLiteral("ADMIN"), m_cabecera.ClaveAdmin, false);
        m_items << relleno(QStringLiteral("ADMIN")) + QStringLiteral(";1");
        m_entradas[kEntradaAdminP] = administrador(QStringLiteral("ADMINP"), m_cabecera.ClaveAdminP,
                                                   m_cabecera.AdminPInhabilitado);
        m_items << relleno(QStringLiteral("ADMINP")) + QStringLiteral(";0");
    }

    const QString buscado = relleno(cambio ? ArchivoUsuarios::UsuarioConectado() : ultimoUsuario);
    int elegido = -1;
    for (int i = 0; i < m_items.size() && elegido < 0; ++i)
        if (m_items[i].left(kLargoNombre) == buscado)
            elegido = i;
    if (cambio) {
        m_comboHabilitado = false;
    } else if (elegido < 0 && !m_items.isEmpty()) {
        elegido = 0;
    }
    Elijo(elegido);
    if (cambio)
        m_cajas.EtiquetaClave = kClaveNueva.toString();
}

int Login::entradaElegida() const
{
    if (m_elegido < 0 || m_elegido >= m_items.size())
        return -1;
    bool ok = false;
    const int k = m_items[m_elegido].section(QLatin1Char(';'), 1, 1).toInt(&ok);
    return ok && k >= 0 && k < kEntradas && m_entradas[k] ? k : -1;
}

bool Login::esAdminOSuper(int k) const
{
    return k == kEntradaAdmin || (k >= 2 && m_entradas[k]->Nombre == kNombreSuper);
}

void Login::cajasDeCambio()
{
    m_cajas.EtiquetaClave = kClaveNueva.toString();
    m_cajas.Confirmacion = true;
    m_cajas.Anterior = true;
}

void Login::mensaje(const QString &texto) const
{
    Dialogos::MsgBox(texto, Dialogos::Icono::Informacion, m_titulo);
}

void Login::Elijo(int item)
{
    m_elegido = item >= 0 && item < m_items.size() ? item : -1;
    const int k = entradaElegida();
    if (k < 0)
        return;
    const Usuario &e = *m_entradas[k];
    m_cajas.EtiquetaClave = (e.DebeCambiar ? kClaveNueva : kClaveActual).toString();
    m_cajas.Clave = true;
    m_cajas.Confirmacion = e.DebeCambiar;
    m_cajas.Anterior = e.DebeCambiar;
    if (ArchivoUsuarios::ClaveVencida(m_cabecera, e, QDate::currentDate()))
        cajasDeCambio();
}

bool Login::SalgoDelCombo()
{
    const int k = entradaElegida();
    if (k < 0 || !ArchivoUsuarios::ClaveVencida(m_cabecera, *m_entradas[k], QDate::currentDate()))
        return false;
    mensaje(QStringLiteral("La Contraseña expiró; debe ingresar una nueva Contraseña."));
    cajasDeCambio();
    return true;
}

Login::Paso Login::Acepto(const QString &clave, const QString &confirmacion,
                          const QString &anterior)
{
    const int k = entradaElegida();
    if (k < 0)
        return {Fin::Sigue, Foco::Usuario};
    const Usuario &e = *m_entradas[k];
    if (e.Inhabilitado) {
        mensaje(QStringLiteral("El Usuario ") + e.Nombre +
                QStringLiteral(" está Inhabilitado, consulte con el administrador de Usuarios y "
                               "Contraseñas."));
        return {Fin::Sigue, Foco::Usuario};
    }
    if (m_cabecera.SistemaBloqueado && k != kEntradaAdmin) {
        mensaje(QStringLiteral("El ingreso al sistema está momentaneamente inhabilitado; consulte "
                               "con el administrador de Usuarios y Contraseñas."));
        return {Fin::Sigue, Foco::Cancelar};
    }
    const QString nueva = clave.trimmed();
    if (nueva.isEmpty()) {
        mensaje(QStringLiteral("La Contraseña no puede estar en blanco."));
        return {Fin::Sigue, Foco::Clave};
    }
    if (e.DebeCambiar || m_cajas.Confirmacion)
        return cambioClave(k, nueva, confirmacion.trimmed(), anterior.trimmed());
    // An entry that has no password yet (ADMINP never given one, say) would let any text in,
    // since every word reads as the number 0: only the master password opens it.
    const bool maestra =
        (esAdminOSuper(k) || e.Clave.isEmpty()) && ArchivoUsuarios::EsClaveMaestra(nueva);
    if (maestra)
        return ingreso(k);
    if (ArchivoUsuarios::FaltaClave(e.Clave)) {
        mensaje(QStringLiteral("La Contraseña del Usuario ") + e.Nombre +
                QStringLiteral(" no está en el archivo de contraseñas; consulte con el "
                               "administrador de Usuarios y Contraseñas."));
        return {Fin::Sigue, Foco::Usuario};
    }
    if (!e.Clave.isEmpty() && ArchivoUsuarios::CoincideClave(nueva, e.Clave)) {
        renuevoVerificador(k, nueva);
        return ingreso(k);
    }
    return intentoFallido(k);
}

void Login::renuevoVerificador(int k, const QString &clave)
{
    // A verifier of an earlier version is made again at today's cost while the password is at
    // hand; when that cannot be written the login goes on under the old one.
    const Usuario &e = *m_entradas[k];
    if (ClaveSegura::EsActual(e.Clave))
        return;
    const QString verificador = ArchivoUsuarios::VerificadorDe(clave);
    if (verificador.isEmpty())
        return;
    const bool grabado =
        k >= 2 ? ArchivoUsuarios::ActualizoUsuario(
                     m_carpeta, k, e.Nombre, [&](Usuario &u) { u.Clave = verificador; }, m_titulo)
               : ArchivoUsuarios::ActualizoCabecera(
                     m_carpeta,
                     [&](ArchivoUsuarios::Cabecera &c) {
                         (k == kEntradaAdmin ? c.ClaveAdmin : c.ClaveAdminP) = verificador;
                     },
                     m_titulo);
    if (grabado)
        m_entradas[k]->Clave = verificador;
}

Login::Paso Login::cambioClave(int k, const QString &clave, const QString &confirmacion,
                               const QString &anterior)
{
    const Usuario &e = *m_entradas[k];
    if (!ArchivoUsuarios::CoincideClave(anterior, e.Clave) &&
        !(esAdminOSuper(k) && ArchivoUsuarios::EsClaveMaestra(anterior))) {
        mensaje(QStringLiteral("Contraseña anterior incorrecta"));
        return {Fin::Sigue, Foco::Anterior, false, true};
    }
    // The minimum counts the characters typed, leading zeros included.
    if (clave.size() < m_cabecera.LargoMinimo) {
        mensaje(QStringLiteral("La Contraseña no puede tener menos de ") +
                QString::number(m_cabecera.LargoMinimo) + QStringLiteral(" Dígitos."));
        return {Fin::Sigue, Foco::Clave};
    }
    if (confirmacion != clave) {
        mensaje(QStringLiteral("La Contraseña y su Confirmación no coinciden, por favor reingrese "
                               "ambas."));
        return {Fin::Sigue, Foco::Confirmacion};
    }
    // A password that is not all digits, or is zero, is refused with its own message.
    const QString verificador = ArchivoUsuarios::NuevaClave(clave, m_titulo);
    if (verificador.isEmpty())
        return {Fin::Sigue, Foco::Clave};
    // The history holds 10 passwords, whatever larger count the header asks for.
    const int n = m_cabecera.ClavesNoRepetibles;
    for (int i = 0; i < std::min<int>(n, ArchivoUsuarios::kHistorial); ++i) {
        if (ArchivoUsuarios::CoincideClave(clave, e.Historial[i])) {
            mensaje(QStringLiteral("La Contraseña coincide entre las últimas ") +
                    QString::number(n) +
                    QStringLiteral(" contraseñas ingresadas anteriormente. Reingrese ambas."));
            return {Fin::Sigue, Foco::Clave};
        }
    }
    // The entry changes only once the file holds the change, so that a failed write neither
    // logs the user in under a password that was not kept nor spoils a second try. Only the
    // fields of the password change are written, on the record as the file holds it now.
    const auto cambio = [&](Usuario &u) {
        u.DebeCambiar = false;
        for (int i = ArchivoUsuarios::kHistorial - 1; i > 0; --i) {
            u.Historial[i] = u.Historial[i - 1];
            u.FechasHistorial[i] = u.FechasHistorial[i - 1];
        }
        u.Historial[0] = u.Clave;
        u.FechasHistorial[0] = u.FechaClave;
        u.Clave = verificador;
        u.FechaClave = ahora();
    };
    if (!GraboUsuario(k, cambio))
        return {Fin::Sigue, Foco::Clave};
    return ingreso(k);
}

Login::Paso Login::intentoFallido(int k)
{
    Usuario &e = *m_entradas[k];
    if (m_cabecera.IntentosPermitidos > 0 && k != kEntradaAdmin && k != kEntradaAdminP) {
        // The counter counts the failures of one user.
        m_comboHabilitado = false;
        ++m_intentos;
        if (m_intentos > m_cabecera.IntentosPermitidos) {
            mensaje(QStringLiteral("El Usuario ") + e.Nombre +
                    QStringLiteral(" ha superado la cantidad de intentos fallidos y será "
                                   "Inhabilitado; consulte con el administrador de Usuarios y "
                                   "Contraseñas."));
            // A disabling the file did not keep (the failure has been shown) is not recorded
            // as done; the window closes all the same.
            Encontrado = false;
            if (!GraboUsuario(k, [](Usuario &u) {
                    u.DebeCambiar = false;
                    u.Inhabilitado = true;
                    u.Motivo = 2;
                }))
                return {Fin::Inhabilitado, Foco::Ninguno};
            // The audit row and the mail name the disabled user, not whoever is logged in.
            const QString perfil = PerfilUsuario;
            PerfilUsuario = ArchivoUsuarios::ArmoPerfil(e);
            RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("H"),
                                          QStringLiteral("Inhabilitación de Usuario"), {}, {});
            FRMMailWinsock::SendMail(QStringLiteral("0010104"), {});
            PerfilUsuario = perfil;
            return {Fin::Inhabilitado, Foco::Ninguno};
        }
    }
    mensaje(QStringLiteral("Contraseña incorrecta."));
    return {Fin::Sigue, Foco::Clave, true, false};
}

Login::Paso Login::ingreso(int k)
{
    PerfilUsuario = ArchivoUsuarios::ArmoPerfil(*m_entradas[k]);
    Encontrado = true;
    return {Fin::Ingreso, Foco::Ninguno};
}

bool Login::GraboUsuario(int entrada, const std::function<void(Usuario &)> &cambio)
{
    if (entrada < 0 || entrada >= kEntradas || !m_entradas[entrada])
        return false;
    Usuario &e = *m_entradas[entrada];
    bool grabado = false;
    if (entrada >= 2) {
        grabado = ArchivoUsuarios::ActualizoUsuario(m_carpeta, entrada, e.Nombre, cambio, m_titulo);
    } else {
        // ADMIN's and ADMINP's changes touch only their password and its date in the header.
        Usuario cambiado = e;
        cambio(cambiado);
        grabado = ArchivoUsuarios::ActualizoCabecera(
            m_carpeta,
            [&](ArchivoUsuarios::Cabecera &c) {
                (entrada == kEntradaAdmin ? c.ClaveAdmin : c.ClaveAdminP) = cambiado.Clave;
                (entrada == kEntradaAdmin ? c.FechaClaveAdmin : c.FechaClaveAdminP) = ahora();
            },
            m_titulo);
    }
    if (grabado)
        cambio(e);
    return grabado;
}
