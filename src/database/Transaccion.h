#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

class clsConexion;

// A transaction on a connection: it begins when made, commit() is explicit, and it rolls back
// when it goes out of scope uncommitted. Made while another is open on the same connection, it
// is nested inside it (a savepoint), as the program's postings expect. Its commit or roll back
// ends its own level only (and any level opened inside it and left open); once the connection
// has been closed, or the level has ended, it does nothing.
class Transaccion final
{
public:
    explicit Transaccion(clsConexion &conexion);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;

    // True while its level is open; false when it could not begin (the connection has reported
    // why) and once it has ended.
    bool Iniciada() const;
    bool commit();
    bool rollback();
    // The roll back of an attempt that its caller makes again at once, because the server gave
    // it up for another workstation's (clsConexion::FalloPorInterbloqueo): the failure reports
    // kept since it began are dropped, since that error did not stop the work and the user has
    // nothing to answer for it; the error log holds them. A report that the error log itself
    // could not be written is kept, since nothing else holds that failure. An attempt that is
    // not made again is rolled back as usual, and its reports are shown. A commit that itself
    // fails for a deadlock has already ended the transaction, and so shown its reports, when the
    // caller decides to try again: accepted, since at READ COMMITTED a commit does not fail so.
    bool rollbackParaReintentar();

    // A posting in one real transaction of its own: `posteo` runs inside it and answers whether
    // everything was written, and the transaction is then committed; when the server gave the
    // attempt up for another workstation's (a deadlock) it is rolled back and made again from
    // the beginning, `intentos` times in all at most. Meanwhile a record's read given up so is
    // reported as a failed statement, not ended on, for `posteo` to answer false. True when
    // committed; a failure that is no deadlock, or the last attempt's, is rolled back and shown.
    static bool Reintentando(clsConexion &conexion, int intentos,
                             const std::function<bool()> &posteo);

private:
    friend class clsConexion;
    // A level that opens a real transaction, or one that only takes its place (the company's
    // transaction switch off), so that its end cannot end an outer transaction.
    Transaccion(clsConexion &conexion, bool real);
    bool termino(bool confirmar);

    clsConexion *m_conexion;
    std::weak_ptr<const char> m_vida;
    quint64 m_sesion = 0;
    quint64 m_nivel = 0; // 0 when it never began
    bool m_terminada = false;
};
