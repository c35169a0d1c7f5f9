#pragma once

#include "ArchivoUsuarios.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The work behind the login window, without the window: the list of users with the two
// administrators, the security rules of the users file's header (disabled users, system lock,
// minimum length, expiry, passwords that may not be repeated, failed attempts), the change of
// password and the writing back of the changed entry. The outcome goes to the shared
// `Encontrado` and `PerfilUsuario`.
class Login final
{
public:
    // Entry 0 is ADMINP, entry 1 ADMIN, entry k from 2 on the user of record k.
    static constexpr int kEntradas = ArchivoUsuarios::kMaximoUsuarios + 2;
    static constexpr int kEntradaAdminP = 0;
    static constexpr int kEntradaAdmin = 1;

    // The File-menu operations that change the window.
    static constexpr int kModoApertura = 1;
    static constexpr int kModoNuevoLogin = 6;
    static constexpr int kModoCambioClave = 7;

    // What the window shows of its password boxes, each with its label.
    struct Cajas
    {
        QString EtiquetaClave = QStringLiteral("Co&ntraseña");
        bool Clave = false;        // the password box
        bool Confirmacion = false; // the confirmation box
        bool Anterior = false;     // the old-password box
    };

    enum class Foco { Ninguno, Usuario, Anterior, Clave, Confirmacion, Cancelar };
    enum class Fin {
        Sigue,       // the window stays open
        Ingreso,     // logged in: Encontrado is True and the profile is the entry's
        Inhabilitado // the user was disabled after too many failures: the window closes
    };

    // The answer of "&Aceptar": how it ended, where the focus goes and which boxes to empty.
    struct Paso
    {
        Fin fin = Fin::Sigue;
        Foco foco = Foco::Ninguno;
        bool vacioClave = false;
        bool vacioAnterior = false;
    };

    // The users file of the company folder given; `modo` is the File-menu operation, `programa`
    // the running executable's name (the two utility programs list only senior users).
    Login(const QString &carpeta, int modo, const QString &programa);

    // The window's caption for the mode; every message is titled with it.
    static QString Titulo(int modo);
    const QString &titulo() const { return m_titulo; }
    int modo() const { return m_modo; }

    // Fills the entries and the items and selects one: in mode 7 the logged-in user's, fixed;
    // otherwise the workstation's last user, or the first item. An unreadable file (already
    // reported) lists nobody, so that nobody gets in through it.
    void CargaUsuarios(const QString &ultimoUsuario);

    // The combo's items, "name filled to 8;entry", the users in record order, ADMIN, ADMINP.
    const QStringList &Items() const { return m_items; }
    int Elegido() const { return m_elegido; }
    bool ComboHabilitado() const { return m_comboHabilitado; }
    const Cajas &cajas() const { return m_cajas; }

    // A user chosen in the combo (-1: none): the boxes follow its need to change the password.
    void Elijo(int item);
    // Leaving the combo: for a password that has expired, the message and the boxes of a
    // change; true when the focus is to go to the old-password box.
    bool SalgoDelCombo();
    // "&Aceptar" with the texts of the password, confirmation and old-password boxes.
    Paso Acepto(const QString &clave, const QString &confirmacion, const QString &anterior);

    // Writes the change of one entry back, made on the entry as the file holds it now: ADMIN's
    // and ADMINP's password and date into the header, any other entry into its own record.
    // The entry in memory takes the change once the file holds it.
    bool GraboUsuario(int entrada, const std::function<void(ArchivoUsuarios::Usuario &)> &cambio);

    const std::optional<ArchivoUsuarios::Usuario> &Entrada(int k) const { return m_entradas[k]; }
    const ArchivoUsuarios::Cabecera &cabecera() const { return m_cabecera; }
    int Intentos() const { return m_intentos; }

private:
    int entradaElegida() const;
    bool esAdminOSuper(int k) const;
    void cajasDeCambio();
    void mensaje(const QString &texto) const;
    Paso cambioClave(int k, const QString &clave, const QString &confirmacion,
                     const QString &anterior);
    Paso intentoFallido(int k);
    Paso ingreso(int k);
    void renuevoVerificador(int k, const QString &clave);

    QString m_carpeta;
    int m_modo;
    bool m_programaUtilitario;
    QString m_titulo;
    ArchivoUsuarios::Cabecera m_cabecera;
    std::vector<std::optional<ArchivoUsuarios::Usuario>> m_entradas;
    QStringList m_items;
    int m_elegido = -1;
    bool m_comboHabilitado = true;
    Cajas m_cajas;
    int m_intentos = 0;
};
