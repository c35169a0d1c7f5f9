#pragma once

class clsConexion;

// A transaction on a connection: it begins when made, commit() is explicit, and it rolls back
// when it goes out of scope uncommitted. Made while another is open on the same connection, it
// is nested inside it (a savepoint), as the program's postings expect.
class Transaccion final
{
public:
    explicit Transaccion(clsConexion &conexion);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;

    // False when the transaction could not begin (the connection has reported why).
    bool Iniciada() const { return m_estado == Estado::Abierta; }
    bool commit();
    bool rollback();

private:
    friend class clsConexion;
    enum class Estado { SinIniciar, Abierta, Terminada };
    // The connection closed: the database ended the transaction itself.
    void abandonar() { m_estado = Estado::Terminada; }

    clsConexion &m_conexion;
    int m_nivel = 0;
    Estado m_estado = Estado::SinIniciar;
};
