#pragma once

#include "FilasHijas.h"
#include "RegistroBase.h"
#include "Transaccion.h"

#include <QString>

#include <functional>
#include <vector>

class clsConexion;

// One save of a record window: its writes in one transaction, and what the user is told when
// another workstation changed the record meanwhile. While it is open on a connection, a record
// update or a child-row save that finds its row no longer as read tells it instead of showing
// the connection's message. Its end commits, or rolls back and puts back what the records and
// rows it follows knew before, so that the window keeps what was typed and another attempt
// finds the rows as the database holds them; after another workstation's change it says so,
// naming the record, and offers to read it again.
class GrabacionRegistro final
{
public:
    // Refused for another workstation's change, the user has been told: `Ajeno` when they
    // keep what they typed, `Releer` when they asked to read the record again (the window then
    // shows it as the database has it).
    enum class Estado { Grabado, Rechazado, Ajeno, Releer };
    struct Resultado
    {
        Estado estado = Estado::Rechazado;
        explicit operator bool() const { return estado == Estado::Grabado; }
        bool releer() const { return estado == Estado::Releer; }
        bool porOtroPuesto() const { return estado == Estado::Ajeno || releer(); }
    };

    // `registro` names the record as the message says it ("el Cliente 0000001"); `titulo` is
    // the window's.
    GrabacionRegistro(clsConexion &cn, QString registro, QString titulo);
    ~GrabacionRegistro();
    GrabacionRegistro(const GrabacionRegistro &) = delete;
    GrabacionRegistro &operator=(const GrabacionRegistro &) = delete;

    bool Iniciada() const { return m_transaccion.Iniciada(); }
    // What is put back when the save is undone.
    void Sigo(RegistroBase &registro);
    void Sigo(FilasHijas &filas);
    // Something besides, put back by the caller's own routine.
    void Sigo(std::function<void()> deshago);

    // Commits when every write went well; otherwise (or when the commit fails) rolls back and
    // puts back what was followed, and after another workstation's change asks whether to read
    // the record again.
    Resultado Termino(bool bien);

    // Called by the records and child rows when a write finds its row no longer as read: true
    // when a save is open on the connection, which has now been told (and the statement logged)
    // and tells the user itself.
    static bool AvisoCambioAjeno(clsConexion &cn, const QString &titulo, const QString &sentencia);

    // The question after another workstation's change: true to read the record again.
    static bool OfrezcoReleer(const QString &registro, const QString &titulo);

private:
    clsConexion &m_conexion;
    QString m_registro;
    QString m_titulo;
    Transaccion m_transaccion;
    std::vector<std::function<void()>> m_deshacer;
    bool m_cambioAjeno = false;
    bool m_terminada = false;
};
